#include "Scripts/LoadGame.h"

#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

void LoadGame::Start() {
    SceneName = PlayerPrefs::GetString("SceneName", "Menu");
    StartRoutine(LoadTheScene());
}

Routine LoadGame::LoadTheScene() {
    // A race needs longer: the track and three trucks are built behind this screen.
    co_await WaitForSeconds(SceneName == "Game" ? 3.0f : 1.0f);
    GoToScene();
}

void LoadGame::GoToScene() {
    // Odd saved data must not leave the child on the loading screen for ever.
    SceneManager::LoadScene(SceneManager::HasScene(SceneName) ? SceneName : "Menu");
}

}  // namespace game
