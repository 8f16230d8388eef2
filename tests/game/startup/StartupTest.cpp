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

// The real scenes, with a "Menu" that only records the language it was reached in, and an empty
// "Game" where there is none yet.
std::string g_localeAtMenu;
// The Menu's builder runs when that scene is loaded, so the code it records is the language
// selected at that moment. The registrar must be set before a game is built, which is why the
// fixture installs it in SetUp.
void RegisterWithStandIns() {
    game::RegisterAllScenes();
    SceneManager::Register("Menu", [](Scene&) { g_localeAtMenu = Localization::SelectedCode(); });
    if (!SceneManager::HasScene("Game")) SceneManager::Register("Game", [](Scene&) {});
    if (!SceneManager::HasScene("MiniJigsaw")) SceneManager::Register("MiniJigsaw", [](Scene&) {});
}

struct StartupTest : ::testing::Test {
    void SetUp() override { GameRuntime::SetSceneRegistrar(RegisterWithStandIns); }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
};

// One frame is enough for a first launch to write its values; after that the test only waits for
// the change of scene. Its two waits end at about 2.92 s and 3.12 s, on either side of the three
// seconds.
TEST_F(StartupTest, FirstLaunchWritesEveryFirstRunValueAndOpensTheMenuAfterThreeSeconds) {
    Harness game({.clock = "2026/03/04 15:16:17"});
    game.Start("Init");
    game.RunFrames(1);
    auto& store = game.Store();
    const int n = static_cast<int>(game::Cars::Get().carSpritesA.size());
    // The numbers below depend on this size: NumCars is 175, EventCarID is 174, the last index,
    // and CarString has 175 flags. If the catalogue grows, they have to change together.
    ASSERT_EQ(n, 175);

    std::map<std::string, int> ints{{"isNBO", 0},     {"SoundOn", 1},   {"MusicOn", 1},   {"VibeOn", 1},
                                    {"Coins", 0},     {"GoldCups", 0},  {"NumCars", 175}, {"ShowAds", 1},
                                    {"EventID", 0},   {"MazeBalls", 0}, {"EventCarID", 174},
                                    {"EventWins", 0}, {"EventPrize", 0}, {"EventCar", -1}};
    for (auto& [key, value] : ints) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // 12345 is none of the expected values, so a key that cannot be read as a number does not
        // pass by its default.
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
    // RepeatList gives its first argument followed by the item the given number of times, each
    // behind a comma: "1" and 63 zeros make 64 entries here, and "0" and 71 zeros make 72 in
    // LevelString.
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

// The first game's single frame writes SoundOn, which makes the second start a later launch.
// LocaleID is an index into AvailableLocales, and the second game sees it because it is given the
// same data folder.
TEST_F(StartupTest, LaterLaunchRestoresTheLanguageBeforeTheMenu) {
    Harness first;
    first.Start("Init");
    first.RunFrames(1);
    first.Store().SetInt("LocaleID", 2);
    HarnessOptions again;
    again.dataDir = first.DataDir();
    Harness second(again);
    // The global outlives each game, so a code left by an earlier test could otherwise pass for
    // this one.
    g_localeAtMenu.clear();
    second.Start("Init");
    second.RunSeconds(3.1);
    EXPECT_EQ(second.Scene(), "Menu");
    EXPECT_EQ(g_localeAtMenu, Localization::AvailableLocales()[2].code);
    EXPECT_EQ(g_localeAtMenu, "de");
}

TEST(FitCarString, GrownCatalogueKeepsOldFlagsAndNeverOwnsTheNewLastTruck) {
    std::vector<std::string> old(180, "0");
    // Truck 179 is the last of the old 180 and is owned; it must survive the growth to 185, where
    // the new last entry is 184. Entry 100 is owned for the sake of the cut to 101, where it
    // becomes the last one and is cleared.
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
    // Entries are kept as they stand, even an empty one or an x: three entries are filled up to
    // five with two zeros.
    EXPECT_EQ(game::FitCarString("1,,x", 5), "1,,x,0,0");
    EXPECT_EQ(game::FitCarString("1,1", 0), "");
}

TEST_F(StartupTest, ChangedCatalogueSizeRewritesTheList) {
    Harness game;
    auto& store = game.Store();
    // SoundOn marks a later launch; without it start-up would write the first-run values. The
    // saved 180 differs from the catalogue's 175, so the list of 180 owned trucks is cut to 175,
    // and the new last one, 174, is cleared while 173 stays owned.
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
    // The border lies at 174: a stored event truck below it resets wins, prize, car and timer,
    // while 174 and 175 leave them alone. With 173 the wins go from 17 to 0 and the stored number
    // becomes 174; with 175 both stay.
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
        // The defaults given to GetInt for these three differ from both outcomes, so a missing key
        // fails the check.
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
    // Each wait is checked 0.1 s before and 0.1 s after its end: at 2.9 s and 3.1 s for Game, at
    // 0.9 s and 1.1 s for MiniJigsaw.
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


TEST_F(StartupTest, OnlyASwitchThatIsOffTouchesTheMixer) {
    struct Case {
        int sound, music;
        float soundDb, musicDb;  // the mixer's own values stand for a switch that is on
    };
    for (Case c : {Case{0, 1, -80, -7}, Case{1, 0, -5, -80}, Case{0, 0, -80, -80}, Case{1, 1, -5, -7}}) {
        Harness game;
        game.Store().SetInt("SoundOn", c.sound);
        game.Store().SetInt("MusicOn", c.music);
        // Set after the game is built and before Start, with values that differ from each other,
        // from 0 and from -80. A group that start-up leaves alone keeps its number, so sound off
        // with music on gives -80 and -7, and a write of 0 for a switch that is on would show.
        AudioMixer::SetFloat("Sound", -5);
        AudioMixer::SetFloat("Music", -7);
        game.Start("Init");
        game.RunFrames(1);
        float sound = 1, music = 1;
        ASSERT_TRUE(AudioMixer::GetFloat("Sound", sound));
        ASSERT_TRUE(AudioMixer::GetFloat("Music", music));
        SCOPED_TRACE(::testing::Message() << "sound " << c.sound << ", music " << c.music);
        EXPECT_FLOAT_EQ(sound, c.soundDb);
        EXPECT_FLOAT_EQ(music, c.musicDb);
    }
}

TEST_F(StartupTest, ALanguageIsRestoredOnlyOnALaterLaunch) {
    // A stored language without "SoundOn" is still a first launch: the first-run values are
    // written and the language found at launch stands.
    Harness game;
    game.Store().SetInt("LocaleID", 2);
    const std::string atLaunch = Localization::SelectedCode();
    // If the launch language were already the one at index 2, the later check could not tell
    // whether it had been restored.
    ASSERT_NE(atLaunch, Localization::AvailableLocales()[2].code);
    g_localeAtMenu.clear();
    game.Start("Init");
    game.RunSeconds(3.1);
    EXPECT_EQ(game.Scene(), "Menu");
    EXPECT_EQ(g_localeAtMenu, atLaunch);
    EXPECT_EQ(game.Store().GetInt("SoundOn", 0), 1);
}

TEST_F(StartupTest, TheTruckListIsKeptAsLongAsTheCatalogue) {
    const int n = static_cast<int>(game::Cars::Get().carSpritesA.size());
    std::vector<std::string> full(n, "0");
    for (int i : {0, 1, 2, 3, 4, 60}) full[i] = "1";
    // Drops the last k flags: with 175 trucks and k = 30, 145 are left and truck 60 is still among
    // them.
    auto shortBy = [&](int k) { return JoinList({full.begin(), full.end() - k}); };
    struct Case {
        const char* what;
        int numCars;
        std::string stored;
        std::string last;  // the last truck's flag afterwards
    };
    // With 175 trucks the long list has 177 flags, and its two extra ones must be cut off, not
    // moved into the last place. The fitted list comes with a saved size of 170, so it is the size
    // that no longer matches.
    const Case cases[] = {
        // The size right, the list not: kept flags, "0" for the missing, extra ones cut off.
        {"a short list", n, shortBy(30), "0"},
        {"a long list", n, JoinList(full) + ",1,1", "0"},
        {"an empty list", n, "", "0"},
        // Stopped after the list was fitted but before the size was saved: fitting again keeps it.
        {"a fitted list under the old size", n - 5, JoinList(full), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness game;
        auto& store = game.Store();
        store.SetInt("SoundOn", 1);
        // This is the current event truck, so the event is not reset and only the list is at work.
        store.SetInt("EventCarID", 174);
        store.SetInt("NumCars", c.numCars);
        store.SetString("CarString", c.stored);
        game.Start("Init");
        game.RunFrames(1);
        EXPECT_EQ(store.GetInt("NumCars", 0), n);
        auto entries = SplitList(store.GetString("CarString", ""));
        ASSERT_EQ(entries.size(), static_cast<size_t>(n));
        if (!c.stored.empty()) {
            for (int i : {0, 4, 5, 60}) EXPECT_EQ(entries[i], full[i]) << i;
        }
        EXPECT_EQ(entries[n - 1], c.last);
    }
    // An owned last truck stays owned while the catalogue keeps its size.
    full[n - 1] = "1";
    // Both the saved size and the length of the list match the catalogue here, so the text must
    // come back unchanged; unlike a list that is cut, it must not lose its last flag.
    Harness game;
    game.Store().SetInt("SoundOn", 1);
    game.Store().SetInt("NumCars", n);
    game.Store().SetString("CarString", JoinList(full));
    game.Start("Init");
    game.RunFrames(1);
    EXPECT_EQ(game.Store().GetString("CarString", ""), JoinList(full));
}

TEST_F(StartupTest, AnUnknownSavedSceneOpensTheMenu) {
    for (const char* saved : {"Nowhere", ""}) {
        Harness game;
        game.Store().SetString("SceneName", saved);
        game.Start("LoadGame");
        // 1.1 s is enough because a name that is not registered gets the one-second wait, not the
        // three seconds of a race.
        game.RunSeconds(1.1);
        EXPECT_EQ(game.Scene(), "Menu") << '"' << saved << '"';
    }
}
}  // namespace
