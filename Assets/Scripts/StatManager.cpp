/*
 * Fills the statistics texts once, from a comma-separated saved string. Entries and texts pair up
 * by position, and a text past the last entry shows 0: with "4,1" the third and fourth read 0.
 * Leaving goes through GoToScene, which hands SceneChange the tap guard and a sound that stays
 * silent without an audioSource.
 */
#include "Scripts/StatManager.h"

#include <charconv>

#include "Scripts/SceneChange.h"
#include "platform/audio/AudioSource.h"
#include "platform/l10n/Localization.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void StatManager::Start() {
    RaceStats = SplitList(PlayerPrefs::GetString("RaceStats", "0,0,0,0"));
    for (size_t i = 0; i < txtStats.size(); ++i) {
        // Odd saved entries show as 0 rather than stopping the screen.
        int v = i < RaceStats.size() ? ParseListEntry(RaceStats[i]).value_or(0) : 0;
        if (txtStats[i]) txtStats[i]->SetText(Localization::FormatInt(v));
    }
}

void StatManager::Update() {
    if (SceneChange::BackKeyPressed()) GoToScene("Menu");
}

void StatManager::GoToScene(std::string SceneName) {
    SceneChangeRow row;
    row.tapSound = [this] {
        if (audioSource) audioSource->Play();
    };
    SceneChange::Go(*this, AllowTap, SceneName, row);
}

}  // namespace game
