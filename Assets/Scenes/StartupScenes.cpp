#include "Scenes/StartupScenes.h"

#include "Scripts/Cars.h"
#include "Scripts/InitGame.h"
#include "Scripts/LoadGame.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

namespace {

void BuildInit(Scene& scene) {
    auto& init = scene.CreateObject("InitGame").AddComponent<InitGame>();
    init.Trucks = &Cars::Catalogue();
}

void BuildLoadGame(Scene& scene) { scene.CreateObject("LoadGame").AddComponent<LoadGame>(); }

}  // namespace

void RegisterStartupScenes() {
    SceneManager::Register("Init", BuildInit);
    SceneManager::Register("LoadGame", BuildLoadGame);
}

}  // namespace game
