#include "Scripts/RaceFlow.h"

#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

std::string RaceFlow::Target(const std::string& sceneName, int NextLevel) {
    if (sceneName != "Game") return sceneName;
    return NextLevel != 0 ? "LoadGame" : "SelectLevel";
}

platform::Routine RaceFlow::GoScene(std::string sceneName, int NextLevel, bool writesSceneName) {
    co_await platform::WaitForSeconds(0.2f);
    const std::string target = Target(sceneName, NextLevel);
    if (sceneName == "Game" && target == "LoadGame" && writesSceneName)
        platform::PlayerPrefs::SetString("SceneName", "Game");
    platform::SceneManager::LoadScene(target);
}

}  // namespace game
