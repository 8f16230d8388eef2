#include "Scripts/InitGame.h"

#include <string>
#include <vector>

#include "Scripts/Cars.h"
#include "platform/audio/AudioMixer.h"
#include "platform/clock/DateTime.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/store/FlagList.h"
#include "platform/store/PlayerPrefs.h"

namespace game {

using namespace platform;

std::string FitCarString(const std::string& stored, int count) {
    std::vector<std::string> old = SplitList(stored);
    std::vector<std::string> fitted;
    fitted.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        if (i == count - 1)
            fitted.push_back("0");
        else if (i < static_cast<int>(old.size()))
            fitted.push_back(old[i]);
        else
            fitted.push_back("0");
    }
    return JoinList(fitted);
}

std::string SizeCarString(const std::string& stored, int count) {
    if (count <= 0) return "";
    std::vector<std::string> entries = stored.empty() ? std::vector<std::string>{} : SplitList(stored);
    entries.resize(static_cast<size_t>(count), "0");
    return JoinList(entries);
}

void InitGame::Start() {
    const int N = Trucks ? static_cast<int>(Trucks->carSpritesA.size()) : 0;

    if (!PlayerPrefs::HasKey("SoundOn")) {
        // One batch: a first launch cut short must not leave "SoundOn" without the truck list.
        PlayerPrefs::BeginBatch();
        PlayerPrefs::SetInt("isNBO", 0);
        PlayerPrefs::SetInt("SoundOn", 1);
        PlayerPrefs::SetInt("MusicOn", 1);
        PlayerPrefs::SetInt("VibeOn", 1);
        PlayerPrefs::SetInt("Coins", 0);
        PlayerPrefs::SetInt("GoldCups", 0);
        PlayerPrefs::SetString("RaceStats", "0,0,0,0");
        PlayerPrefs::SetInt("NumCars", N);
        PlayerPrefs::SetInt("ShowAds", 1);
        PlayerPrefs::SetString("AntenaString", RepeatList("1", 63, "0"));
        PlayerPrefs::SetString("WheelString", "1,1,1,1," + RepeatList("1", 59, "0"));
        PlayerPrefs::SetString("LevelString", RepeatList("0", 71, "0"));
        PlayerPrefs::SetInt("EventID", 0);
        PlayerPrefs::SetInt("MazeBalls", 0);
        PlayerPrefs::SetString("QuestDate", DateTime::Now().Date().ToString());
        PlayerPrefs::SetString("QuestType", "0,3,11,0,0,0,0,0,0");
        std::vector<std::string> cars;
        for (int i = 0; i < N; ++i) cars.push_back(i < 5 ? "1" : "0");
        PlayerPrefs::SetString("CarString", JoinList(cars));
        PlayerPrefs::EndBatch();
    } else if (PlayerPrefs::HasKey("LocaleID")) {
        LocaleID = PlayerPrefs::GetInt("LocaleID", 4);
        SetLocale = true;
    }

    if (N != PlayerPrefs::GetInt("NumCars", 0)) {
        // The list before the size: stopped in between, the next start fits the list again (fitting
        // is idempotent), where a saved size with an unfitted list would never be mended.
        PlayerPrefs::SetString("CarString", FitCarString(PlayerPrefs::GetString("CarString", ""), N));
        PlayerPrefs::SetInt("NumCars", N);
    } else {
        // Odd saved data: the size is right but the list is not as long as the catalogue. Every
        // truck keeps the flag it has; missing ones are "0", extra ones go. Unlocks past the end
        // would otherwise be lost.
        const std::string cars = PlayerPrefs::GetString("CarString", "");
        const std::string sized = SizeCarString(cars, N);
        if (sized != cars) PlayerPrefs::SetString("CarString", sized);
    }

    if (PlayerPrefs::GetInt("EventCarID", 0) <= 173) {
        const PrefsBatch batch;
        PlayerPrefs::SetInt("EventCarID", 174);
        PlayerPrefs::SetInt("EventWins", 0);
        PlayerPrefs::SetInt("EventPrize", 0);
        PlayerPrefs::SetInt("EventCar", -1);
        const std::string now = DateTime::Now().ToString();
        PlayerPrefs::SetString("EventCarTimer1", now);
        PlayerPrefs::SetString("EventCarTimer2", now);
        PlayerPrefs::SetString("EventCarTimer3", now);
    }

    SoundOn = PlayerPrefs::GetInt("SoundOn", 1);
    MusicOn = PlayerPrefs::GetInt("MusicOn", 1);
    if (masterVol) {
        if (SoundOn == 0) masterVol->SetFloat("Sound", -80.f);
        if (MusicOn == 0) masterVol->SetFloat("Music", -80.f);
    }

    StartRoutine(GoToMenu());
}

Routine InitGame::GoToMenu() {
    co_await WaitForSeconds(3.0f);
    if (SetLocale) {
        co_await WaitUntil([] { return Localization::IsInitialized(); });
        Localization::Select(LocaleID);
    }
    SceneManager::LoadScene("Menu");
}

}  // namespace game
