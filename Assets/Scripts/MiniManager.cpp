#include "Scripts/MiniManager.h"

#include "Scripts/HubButton.h"
#include "Scripts/SceneChange.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

void MiniManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Menu");
}

void MiniManager::GoToScene(std::string SceneName) {
    // Leaving for a game that is not built yet would close the guard and strand the child here.
    if (!HubButton::InBuild(SceneName)) {
        HubButton::SayMissing(SceneName);
        return;
    }
    SceneChangeRow row;
    row.ownSteps = [SceneName] {
        // The truck screen then leads on to the level selection, not straight into a race.
        if (SceneName == "SelectTruck") PlayerPrefs::SetInt("NextLevel", 0);
    };
    row.tapSound = [this] {
        if (audioSource) audioSource->Play();
    };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
