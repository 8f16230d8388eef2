#include "Scenes/SceneList.h"

#include "Scenes/BalloonScene.h"
#include "Scenes/ClawScenes.h"
#include "Scenes/GameScene.h"
#include "Scenes/MazeDropScene.h"
#include "Scenes/MiniBalloonScene.h"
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
    RegisterMiniBalloonScene();
    RegisterMazeDropScenes();
    RegisterMiniScene();
    RegisterMiniClawScene();
    RegisterPrizeClawScene();
    RegisterPhysicsTestScene();
}

}  // namespace game
