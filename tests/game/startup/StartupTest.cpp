// The start-up screen and the loading screen, run as on a first and a later launch.
#include <gtest/gtest.h>

#include <map>

#include "Scenes/SceneList.h"
#include "Scripts/Cars.h"
#include "Scripts/InitGame.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SceneManager.h"
#include "platform/l10n/Localization.h"
#include "platform/store/FlagList.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

namespace {

// The real scenes, plus an empty "Menu" and "Game" that only record that they were reached.
std::string g_localeAtMenu;
void RegisterWithStandIns() {
    game::RegisterAllScenes();
    if (!SceneManager::HasScene("Menu"))
        SceneManager::Register("Menu", [](Scene&) { g_localeAtMenu = Localization::SelectedCode(); });
    if (!SceneManager::HasScene("Game")) SceneManager::Register("Game", [](Scene&) {});
    if (!SceneManager::HasScene("MiniJigsaw")) SceneManager::Register("MiniJigsaw", [](Scene&) {});
}

struct StartupTest : ::testing::Test {
    void SetUp() override { GameRuntime::SetSceneRegistrar(RegisterWithStandIns); }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
};

TEST_F(StartupTest, FirstLaunchWritesEveryFirstRunValueAndOpensTheMenuAfterThreeSeconds) {
    Harness game({.clock = "2026/03/04 15:16:17"});
    game.Start("Init");
    game.RunFrames(1);
    auto& store = game.Store();
    const int n = static_cast<int>(game::Cars::Get().carSpritesA.size());
    ASSERT_EQ(n, 175);

    std::map<std::string, int> ints{{"isNBO", 0},     {"SoundOn", 1},   {"MusicOn", 1},   {"VibeOn", 1},
                                    {"Coins", 0},     {"GoldCups", 0},  {"NumCars", 175}, {"ShowAds", 1},
                                    {"EventID", 0},   {"MazeBalls", 0}, {"EventCarID", 174},
                                    {"EventWins", 0}, {"EventPrize", 0}, {"EventCar", -1}};
    for (auto& [key, value] : ints) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    }
    std::map<std::string, std::string> texts{
        {"RaceStats", "0,0,0,0"},
        {"QuestType", "0,3,11,0,0,0,0,0,0"},
        {"QuestDate", "2026/03/04 00:00:00"},
        {"EventCarTimer1", "2026/03/04 15:16:17"},
        {"EventCarTimer2", "2026/03/04 15:16:17"},
        {"EventCarTimer3", "2026/03/04 15:16:17"},
    };
    texts["AntenaString"] = RepeatList("1", 63, "0");
    texts["WheelString"] = "1,1,1,1,1" + RepeatList("", 59, "0");
    texts["LevelString"] = RepeatList("0", 71, "0");
    std::string cars = "1,1,1,1,1";
    for (int i = 5; i < 175; ++i) cars += ",0";
    texts["CarString"] = cars;
    for (auto& [key, value] : texts) EXPECT_EQ(store.GetString(key, "?"), value) << key;
    EXPECT_EQ(SplitList(store.GetString("WheelString", "")).size(), 64u);
    // Stars and the selection are first written later; their readers' default is their start.
    for (const char* key : {"Stars", "TruckID", "WheelID", "AntenaID", "LevelID", "NextLevel", "LocaleID"})
        EXPECT_FALSE(store.HasKey(key)) << key;

    game.RunSeconds(2.9);
    EXPECT_EQ(game.Scene(), "Init");
    game.RunSeconds(0.2);
    EXPECT_EQ(game.Scene(), "Menu");
}

TEST_F(StartupTest, LaterLaunchRestoresTheLanguageBeforeTheMenu) {
    Harness first;
    first.Start("Init");
    first.RunFrames(1);
    first.Store().SetInt("LocaleID", 2);
    HarnessOptions again;
    again.dataDir = first.DataDir();
    Harness second(again);
    g_localeAtMenu.clear();
    second.Start("Init");
    second.RunSeconds(3.1);
    EXPECT_EQ(second.Scene(), "Menu");
    EXPECT_EQ(g_localeAtMenu, Localization::AvailableLocales()[2].code);
    EXPECT_EQ(g_localeAtMenu, "de");
}

TEST(FitCarString, GrownCatalogueKeepsOldFlagsAndNeverOwnsTheNewLastTruck) {
    std::vector<std::string> old(180, "0");
    for (int i : {0, 1, 2, 3, 4, 100, 179}) old[i] = "1";
    std::string fitted = game::FitCarString(JoinList(old), 185);
    auto entries = SplitList(fitted);
    ASSERT_EQ(entries.size(), 185u);
    for (int i = 0; i < 180; ++i) EXPECT_EQ(entries[i], old[i]) << i;
    for (int i = 180; i < 185; ++i) EXPECT_EQ(entries[i], "0") << i;
    // Shrinking keeps the head; the new last entry is cleared whatever it held.
    auto shrunk = SplitList(game::FitCarString(JoinList(old), 101));
    ASSERT_EQ(shrunk.size(), 101u);
    EXPECT_EQ(shrunk[100], "0");
    EXPECT_EQ(shrunk[4], "1");
    // Odd saved text never crashes and still gives the right length.
    EXPECT_EQ(SplitList(game::FitCarString("", 3)).size(), 3u);
    EXPECT_EQ(game::FitCarString("1,,x", 5), "1,,x,0,0");
    EXPECT_EQ(game::FitCarString("1,1", 0), "");
}

TEST_F(StartupTest, ChangedCatalogueSizeRewritesTheList) {
    Harness game;
    auto& store = game.Store();
    store.SetInt("SoundOn", 1);
    store.SetInt("NumCars", 180);
    store.SetString("CarString", RepeatList("1", 179, "1"));
    store.SetInt("EventCarID", 174);
    game.Start("Init");
    game.RunFrames(1);
    EXPECT_EQ(store.GetInt("NumCars", 0), 175);
    auto entries = SplitList(store.GetString("CarString", ""));
    ASSERT_EQ(entries.size(), 175u);
    EXPECT_EQ(entries[173], "1");
    EXPECT_EQ(entries[174], "0");
}

TEST_F(StartupTest, OlderEventTruckResetsTheEventAndTheCurrentOneKeepsIt) {
    struct Case {
        int eventCarId;
        bool reset;
    };
    for (Case c : {Case{154, true}, Case{173, true}, Case{174, false}, Case{175, false}}) {
        Harness game({.clock = "2026/05/05 08:00:00"});
        auto& store = game.Store();
        store.SetInt("SoundOn", 1);
        store.SetInt("NumCars", 175);
        store.SetInt("EventCarID", c.eventCarId);
        store.SetInt("EventWins", 17);
        store.SetInt("EventPrize", 1);
        store.SetInt("EventCar", 3);
        store.SetString("EventCarTimer2", "2025/01/01 00:00:00");
        game.Start("Init");
    game.RunFrames(1);
        SCOPED_TRACE(c.eventCarId);
        EXPECT_EQ(store.GetInt("EventWins", -1), c.reset ? 0 : 17);
        EXPECT_EQ(store.GetInt("EventPrize", -1), c.reset ? 0 : 1);
        EXPECT_EQ(store.GetInt("EventCar", -9), c.reset ? -1 : 3);
        EXPECT_EQ(store.GetString("EventCarTimer2", ""), c.reset ? "2026/05/05 08:00:00" : "2025/01/01 00:00:00");
        EXPECT_EQ(store.GetInt("EventCarID", 0), c.reset ? 174 : c.eventCarId);
    }
}

TEST_F(StartupTest, SoundOffMusicOnSilencesOnlyTheSoundGroup) {
    Harness game;
    auto& store = game.Store();
    store.SetInt("SoundOn", 0);
    store.SetInt("MusicOn", 1);
    game.Start("Init");
    game.RunFrames(1);
    float sound = 0, music = -1;
    ASSERT_TRUE(AudioMixer::GetFloat("Sound", sound));
    ASSERT_TRUE(AudioMixer::GetFloat("Music", music));
    EXPECT_FLOAT_EQ(sound, -80.f);
    EXPECT_FLOAT_EQ(music, 0.f);
}

TEST_F(StartupTest, LoadingScreenWaitsThreeSecondsForARaceAndOneOtherwise) {
    struct Case {
        const char* target;
        double wait;
    };
    for (Case c : {Case{"Game", 3.0}, Case{"MiniJigsaw", 1.0}}) {
        Harness game;
        game.Store().SetString("SceneName", c.target);
        game.Start("LoadGame");
        game.RunSeconds(c.wait - 0.1);
        EXPECT_EQ(game.Scene(), "LoadGame") << c.target;
        game.RunSeconds(0.2);
        EXPECT_EQ(game.Scene(), c.target);
    }
    Harness none;
    none.Start("LoadGame");
    none.RunSeconds(1.1);
    EXPECT_EQ(none.Scene(), "Menu");  // nothing saved under "SceneName"
}

TEST_F(StartupTest, OddSavedDataNeverStopsStartUp) {
    Harness game;
    auto& store = game.Store();
    store.SetInt("SoundOn", 1);
    store.SetString("NumCars", "lots");       // wrong type: reads as the default
    store.SetString("CarString", ",,,x,,");
    store.SetString("EventCarID", "?");
    store.SetInt("LocaleID", 99);             // out of the list: selection ignored
    game.Start("Init");
    game.RunFrames(1);
    game.RunSeconds(3.2);
    EXPECT_EQ(game.Scene(), "Menu");
    EXPECT_EQ(SplitList(store.GetString("CarString", "")).size(), 175u);
}

}  // namespace
