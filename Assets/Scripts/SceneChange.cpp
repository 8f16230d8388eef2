/*
 * Takes a screen to another scene a single time. Go tests the guard and the target, runs the row's
 * callbacks, closes the guard and starts GoScene on the screen as a routine, which waits and then
 * loads. ThroughLoadingScreen does without guard and waits. Both leave the real target in the
 * "SceneName" preference when they load "LoadGame" in its place.
 */
#include "Scripts/SceneChange.h"

#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

bool SceneChange::Go(Behaviour& screen, bool& guard, const std::string& sceneName, const SceneChangeRow& row) {
    if (!guard) return false;
    // Tested before any callback runs, so a refused change leaves the guard open and the screen as
    // it was.
    if (!CanOpen(sceneName, !row.replayScene.empty() && sceneName == row.replayScene)) return false;
    if (row.ownSteps) row.ownSteps();
    if (row.interstitial) row.interstitial();
    // Closed for good: the screen is leaving, later taps and back keys are ignored.
    guard = false;
    if (row.tapSound) row.tapSound();
    screen.StartRoutine(GoScene(sceneName, row.replayScene, row.endOfFrameWait));
    return true;
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine SceneChange::GoScene(std::string sceneName, std::string replayScene, bool endOfFrameWait) {
    if (endOfFrameWait) co_await WaitForEndOfFrame();
    if (!replayScene.empty() && sceneName == replayScene) {
        PlayerPrefs::SetString("SceneName", sceneName);
        sceneName = "LoadGame";
    }
    co_await WaitForSeconds(0.2f);
    SceneManager::LoadScene(sceneName);
}

void SceneChange::ThroughLoadingScreen(const std::string& sceneName) {
    if (!CanOpen(sceneName, true)) return;
    PlayerPrefs::SetString("SceneName", sceneName);
    SceneManager::LoadScene("LoadGame");
}

bool SceneChange::CanOpen(const std::string& sceneName, bool throughLoadingScreen) {
    // The scene that would load first is tested first; without the loading screen both entries are
    // the same name.
    for (const std::string& name : {throughLoadingScreen ? std::string("LoadGame") : sceneName, sceneName}) {
        if (!SceneManager::HasScene(name)) {
            SceneManager::LoadScene(name);  // says that it is not in this build, and changes nothing
            return false;
        }
    }
    return true;
}

bool SceneChange::BackKeyPressed() { return Device::IsAndroid() && Input::BackKeyDown(); }

}  // namespace game
