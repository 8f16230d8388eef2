#include "Scenes/SceneList.h"

#include "Scenes/BalloonScene.h"
#include "Scenes/ClawScenes.h"
#include "Scenes/EventScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/MiniScene.h"
#include "Scenes/PhysicsTestScene.h"
#include "Scenes/QuestsScene.h"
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
    RegisterPhysicsTestScene();
    RegisterQuestsScene();
    RegisterEventScene();
}

}  // namespace game
