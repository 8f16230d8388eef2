#include "Scenes/SceneList.h"

#include "Scenes/BalloonScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/MiniScene.h"
#include "Scenes/PhysicsTestScene.h"
#include "Scenes/StartupScenes.h"
#include "Scenes/StatsScene.h"

namespace game {

void RegisterAllScenes() {
    RegisterStartupScenes();
    RegisterGameScene();
    RegisterStatsScene();
    RegisterBalloonScene();
    RegisterMiniScene();
    RegisterPhysicsTestScene();
}

}  // namespace game
