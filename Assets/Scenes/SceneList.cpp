/*
 * Gathers the registration calls of the individual screens in one function, so start-up code needs
 * a single call before it opens screens by name. Each screen's own file keeps its name and
 * builder; this one only calls them.
 */
#include "Scenes/SceneList.h"

#include "Scenes/BalloonScene.h"
#include "Scenes/CarWashScene.h"
#include "Scenes/ClawScenes.h"
#include "Scenes/EggsScene.h"
#include "Scenes/EventScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/GarageScene.h"
#include "Scenes/JigsawScene.h"
#include "Scenes/MazeDropScene.h"
#include "Scenes/MenuScene.h"
#include "Scenes/MiniBalloonScene.h"
#include "Scenes/MiniScene.h"
#include "Scenes/PhysicsTestScene.h"
#include "Scenes/QuestsScene.h"
#include "Scenes/RpsScene.h"
#include "Scenes/SelectLevelScene.h"
#include "Scenes/SelectTruckScene.h"
#include "Scenes/StartupScenes.h"
#include "Scenes/StatsScene.h"
#include "Scenes/WheelsScene.h"

namespace game {

// A new screen needs both its header above and a call here. Without the call its name is not
// registered by this function, even though its file compiles.
void RegisterAllScenes() {
    RegisterStartupScenes();
    RegisterMenuScene();
    RegisterGameScene();
    RegisterStatsScene();
    RegisterBalloonScene();
    RegisterMiniBalloonScene();
    RegisterMazeDropScenes();
    RegisterMiniScene();
    RegisterCarWashScene();
    RegisterMiniClawScene();
    RegisterPrizeClawScene();
    RegisterEggsScene();
    RegisterJigsawScene();
    RegisterRpsScene();
    RegisterPhysicsTestScene();
    RegisterQuestsScene();
    RegisterEventScene();
    RegisterSelectLevelScene();
    RegisterWheelsScene();
    RegisterGarageScene();
    RegisterSelectTruckScene();
}

}  // namespace game
