#include "Scenes/SceneList.h"

#include "Scenes/BalloonScene.h"
#include "Scenes/ClawScenes.h"
#include "Scenes/EggsScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/JigsawScene.h"
#include "Scenes/MiniScene.h"
#include "Scenes/PhysicsTestScene.h"
#include "Scenes/RpsScene.h"
#include "Scenes/StartupScenes.h"
#include "Scenes/StatsScene.h"

namespace game {

void RegisterAllScenes() {
    RegisterStartupScenes();
    RegisterGameScene();
    RegisterStatsScene();
    RegisterBalloonScene();
    RegisterMiniScene();
    RegisterMiniClawScene();
    RegisterPrizeClawScene();
    RegisterEggsScene();
    RegisterJigsawScene();
    RegisterRpsScene();
    RegisterPhysicsTestScene();
}

}  // namespace game
