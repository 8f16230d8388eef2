#include "Scripts/SceneChange.h"

#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

bool SceneChange::Go(Behaviour& screen, bool& guard, const std::string& sceneName, const SceneChangeRow& row) {
    if (!guard) return false;
    if (row.ownSteps) row.ownSteps();
    if (row.interstitial) row.interstitial();
    // Closed for good: the screen is leaving, later taps and back keys are ignored.
    guard = false;
    if (row.tapSound) row.tapSound();
    screen.StartRoutine(GoScene(sceneName, row.replayScene, row.endOfFrameWait));
    return true;
}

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
    PlayerPrefs::SetString("SceneName", sceneName);
    SceneManager::LoadScene("LoadGame");
}

bool SceneChange::BackKeyPressed() { return Device::IsAndroid() && Input::BackKeyDown(); }

}  // namespace game
