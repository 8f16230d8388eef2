#include "Scenes/AdManagerTemplate.h"

#include "Scripts/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

platform::GameObject& MakeAdManager(platform::Scene& scene) {
    platform::GameObject& obj = scene.CreateObject("AdManager");
    // The tag first: the manager looks for other copies by it as soon as it wakes.
    obj.SetTag("AdManager");
    obj.AddComponent<AdManager>();
    return obj;
}

}  // namespace game
