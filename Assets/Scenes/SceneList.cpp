#include "Scenes/SceneList.h"

#include "Scenes/StartupScenes.h"

namespace game {

void RegisterAllScenes() {
    RegisterStartupScenes();
}

}  // namespace game
