/*
 * Works out which scene a truck screen leads to, checks that it can be opened, and loads it after
 * a short delay. InBuild and GoScene both ask Target, so the scene checked is the scene loaded as
 * long as they get the same name and NextLevel.
 */
#include "Scripts/RaceFlow.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

std::string RaceFlow::Target(const std::string& sceneName, int NextLevel) {
    if (sceneName != "Game") return sceneName;
    return NextLevel != 0 ? "LoadGame" : "SelectLevel";
}

bool RaceFlow::InBuild(const std::string& sceneName, int NextLevel) {
    const std::string target = Target(sceneName, NextLevel);
    // Straight into the next race: the loading screen must have a race to open.
    const std::string after = target == "LoadGame" ? sceneName : target;
    for (const std::string& name : {target, after}) {
        if (platform::SceneManager::HasScene(name)) continue;
        platform::Log::WarningOnce("flow-missing:" + name, "truck screens: \"" + name + "\" is not in this build yet");
        return false;
    }
    return true;
}

platform::Routine RaceFlow::GoScene(std::string sceneName, int NextLevel, bool writesSceneName) {
    co_await platform::WaitForSeconds(0.2f);
    const std::string target = Target(sceneName, NextLevel);
    if (sceneName == "Game" && target == "LoadGame" && writesSceneName)
        platform::PlayerPrefs::SetString("SceneName", "Game");
    platform::SceneManager::LoadScene(target);
}

}  // namespace game
