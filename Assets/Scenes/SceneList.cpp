#include "Scenes/SceneList.h"

#include "Scenes/PhysicsTestScene.h"
#include "Scenes/StartupScenes.h"

namespace game {

void RegisterAllScenes() {
    RegisterStartupScenes();
    RegisterPhysicsTestScene();
}

}  // namespace game
