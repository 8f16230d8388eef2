// The main menu driven like a child and a parent would: the event banner by the calendar, the
// switches, the languages, the back key, the links and the ways out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Scenes/SceneList.h"
#include "Scripts/Menu/Links.h"
#include "Scripts/Menu/ParentalManager.h"
#include "Scripts/MenuManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/AssetPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/l10n/Localization.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::Harness;
using game::MenuManager;
using game::ParentalManager;

namespace {

// Screens still to come stand in as empty scenes when a test needs to arrive somewhere.
bool g_standIns = false;
void Register() {
    game::RegisterAllScenes();
    if (!g_standIns) return;
    for (const char* name : {"SelectTruck", "Garage", "Mini", "Quests", "Event"})
        if (!SceneManager::HasScene(name)) SceneManager::Register(name, [](Scene&) {});
}

struct MenuTest : ::testing::Test {
    void SetUp() override {
        g_standIns = false;
        GameRuntime::SetSceneRegistrar(Register);
    }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }

    // The menu built; `at` is the local time of its first frame.
    static MenuManager& Open(Harness& game, const std::string& at = "2026/06/15 10:00:00") {
        // Start comes first, then the clock is set one frame early, and the single frame brings it
        // to the wanted moment. For 12:00:01 at 60 frames a second it is set to about
        // 12:00:00.983. The text must be a valid date, as the parsed value is used unchecked.
        game.Start("Menu");
        // The first frame moves the clock by one frame before the menu looks at it.
        game.Clock().Set(DateTime::Parse(at)->AddSeconds(-game.frameTime()));
        game.RunFrames(1);
        return *game.Get("MenuManager").GetComponent<MenuManager>();
    }
    // A missing object gives false just like a hidden one, so a false answer does not prove that
    // the object exists.
    static bool Shown(Harness& game, const std::string& name) {
        GameObject* g = game.Find(name, true);
        return g && platform::testing::IsShown(*g);
    }
    static std::string TextOf(Harness& game, const std::string& name) {
        return game.Get(name).GetComponent<Text>()->text();
    }
    // Holds a little longer than the gate's count, since the frames may not add up to exactly
    // kHoldSeconds. A plain tap does not get through.
    static void HoldGate(Harness& game, const std::string& button) {
        game.Press(button);
        game.RunSeconds(ParentalManager::kHoldSeconds + 0.1);
        game.Release(button);
    }
    // Every call overwrites the same static string, so use or copy the result before asking for
    // another word. The text is in the language selected at that moment.
    static const std::string& Word(const char* entry) {
        static std::string s;
        s = Localization::Get("MainTable", entry);
        return s;
    }
};

// Parts of a second are cut off, not rounded: 999 ms gives 00s, and 9.9999 days are 863991.36 s,
// which gives 9d 23h 59m 51s. Days are not padded, while the other parts have two digits.
TEST(MenuCountdown, TimeLeftText) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 7 * 60 + 9), "2d 05h 07m 09s"},
        {TimeSpan::FromSeconds(86399), "0d 23h 59m 59s"},
        {TimeSpan::FromMilliseconds(999), "0d 00h 00m 00s"},
        {TimeSpan::FromDays(9.9999), "9d 23h 59m 51s"},
        {TimeSpan::FromSeconds(12 * 86400 + 59), "12d 00h 00m 59s"},
    };
    for (auto [d, text] : cases) EXPECT_EQ(MenuManager::FormatTimeLeft(d), text);
}

TEST_F(MenuTest, EventBannerByTheCalendarAtStart) {
    struct Case {
        const char* at;
        bool banner;
        const char* words;  // entry, or empty
        const char* timer;
        bool soon, go, sun, plate;
    };
    // The rows sit on both sides of each change. The event starts on 16 August at 12:00:00 and
    // lasts 9.9999 days, to 11:59:51.36 on the 26th. So at 11:59:51 the banner still stands with
    // 0.36 s left, shown as 00s, and at 11:59:52 it is gone. The row a day before the start counts
    // down to it.
    const Case cases[] = {
        {"2026/08/15 11:59:59", false, "", "", true, false, true, false},
        {"2026/08/15 12:00:01", true, "Starts", "0d 23h 59m 59s", true, false, false, true},
        {"2026/08/16 12:00:00", true, "Ends", "9d 23h 59m 51s", false, true, false, true},
        {"2026/08/26 11:59:51", true, "Ends", "0d 00h 00m 00s", false, true, false, true},
        {"2026/08/26 11:59:52", false, "", "", true, false, true, false},
        {"2026/06/15 10:00:00", false, "", "", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // A new game for each row, so the banner is worked out at the start and not carried on
        // from the row before.
        Harness game;
        MenuManager& menu = Open(game, c.at);
        auto* group = game.Get("EventBanner").GetComponent<CanvasGroup>();
        // The three fields must change together: with alpha alone at 0, the invisible banner would
        // still catch taps.
        EXPECT_EQ(group->alpha, c.banner ? 1.f : 0.f);
        EXPECT_EQ(group->interactable, c.banner);
        EXPECT_EQ(group->blocksRaycasts, c.banner);
        EXPECT_EQ(menu.EventOn, c.banner);
        // An empty entry stands for an empty label and is not looked up in the table.
        EXPECT_EQ(TextOf(game, "EventStartsEnds"), *c.words ? Word(c.words) : "");
        EXPECT_EQ(TextOf(game, "EventTimer"), c.timer);
        // activeSelf reads the button's own switch, not whether it can be seen. That is why the
        // soon button counts as active even in the rows where the banner is hidden.
        EXPECT_EQ(game.Get("EventSoonButton").activeSelf(), c.soon);
        EXPECT_EQ(game.Get("EventButton").activeSelf(), c.go);
        EXPECT_EQ(game.Get("Sun").activeSelf(), c.sun);
        EXPECT_EQ(game.Get("EventPlate").activeSelf(), c.plate);
    }
}

TEST_F(MenuTest, EventBannerMovesOnWhileTheMenuIsOpen) {
    Harness game;
    MenuManager& menu = Open(game, "2026/08/15 12:00:01");
    // EventSet is 1 while the banner counts down to the start and 2 once it counts down to the
    // end.
    EXPECT_EQ(menu.EventSet, 1);
    // The start: "Ends" at once, the countdown to the end from the next frame.
    game.Clock().Set(DateTime::Parse("2026/08/16 12:00:00")->AddSeconds(-game.frameTime()));
    // This frame lands exactly on the start, where the label and the buttons change but the timer
    // does not have to yet.
    game.RunFrames(1);
    EXPECT_EQ(menu.EventSet, 2);
    EXPECT_EQ(TextOf(game, "EventStartsEnds"), Word("Ends"));
    EXPECT_TRUE(Shown(game, "EventButton"));
    EXPECT_FALSE(game.Get("EventSoonButton").activeSelf());
    // One frame later about 863991.34 s are left, so the timer still reads 51s.
    game.RunFrames(1);
    EXPECT_EQ(TextOf(game, "EventTimer"), "9d 23h 59m 51s");
    // The end: the banner goes, its buttons stay as they were.
    game.Clock().Set(*DateTime::Parse("2026/08/26 11:59:51"));
    // One second from 11:59:51 passes the end at 11:59:51.36 while the menu is running.
    game.RunSeconds(1);
    EXPECT_FALSE(menu.EventOn);
    auto* group = game.Get("EventBanner").GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(game.Get("EventButton").activeSelf());
    // The button is still active, as the line before shows, but the banner's alpha of 0 hides it.
    EXPECT_FALSE(Shown(game, "EventButton"));
}

TEST_F(MenuTest, SwitchesSaveShowAndTapAsTheyShould) {
    Harness game;
    MenuManager& menu = Open(game);
    HoldGate(game, "Settings");
    ASSERT_TRUE(Shown(game, "SettingsWindow"));
    struct Step {
        const char* button;
        const char* key;
        const char* group;  // mixer level, or empty
        int saved;
        bool taps;
    };
    // The steps build on each other, starting from an empty store, where all three switches are
    // on. Sound is back on after the second step, so the taps of the music and vibration steps can
    // be heard. Only switching the sound off is silent.
    const Step steps[] = {
        {"SoundToggle", "SoundOn", "Sound", 0, false}, {"SoundToggle", "SoundOn", "Sound", 1, true},
        {"MusicToggle", "MusicOn", "Music", 0, true},  {"MusicToggle", "MusicOn", "Music", 1, true},
        {"VibeToggle", "VibeOn", "", 0, true},         {"VibeToggle", "VibeOn", "", 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.saved));
        game.RunSeconds(1);  // earlier taps have ended
        // The counter runs on through the whole test, so each step looks only at the difference.
        const int vibrations = Vibration::Count();
        game.Tap(s.button);
        EXPECT_EQ(game.Store().GetInt(s.key, -1), s.saved);
        const auto* state = game.Get(std::string(s.button) + "State").GetComponent<Image>();
        EXPECT_EQ(state->sprite->name(), s.saved ? "menu/on" : "menu/off");
        if (*s.group) {
            // Starts at 1, which is not the level for on, so a value that was never filled in
            // cannot pass for 0 dB.
            float dB = 1;
            ASSERT_TRUE(AudioMixer::GetFloat(s.group, dB));
            EXPECT_EQ(dB, s.saved ? 0.f : AudioMixer::kSilentDb);
        }
        // The tap is asked for in the same step that set the level: heard when sound is on.
        EXPECT_EQ(menu.audioSource->oneShots.empty(), !s.taps);
        // Only switching vibration on gives a buzz, and just one. Switching it off, or touching
        // the other switches, gives none.
        EXPECT_EQ(Vibration::Count() - vibrations, std::string(s.key) == "VibeOn" && s.saved ? 1 : 0);
    }
}

TEST_F(MenuTest, SavedSwitchesOffShowTheirOffPictures) {
    Harness game;
    // Written before the menu opens, because the pictures are set from the store at the start.
    // MusicOn is left out on purpose of the check below: a missing key counts as on.
    game.Store().SetInt("SoundOn", 0);
    game.Store().SetInt("VibeOn", 0);
    Open(game);
    EXPECT_EQ(game.Get("SoundToggleState").GetComponent<Image>()->sprite->name(), "menu/off");
    EXPECT_EQ(game.Get("MusicToggleState").GetComponent<Image>()->sprite->name(), "menu/on");
    EXPECT_EQ(game.Get("VibeToggleState").GetComponent<Image>()->sprite->name(), "menu/off");
}

TEST_F(MenuTest, FlagsFollowTheLanguagesAndSwitchOneAtATime) {
    Harness game;
    MenuManager& menu = Open(game);
    const auto& locales = Localization::AvailableLocales();
    // There is one flag for each locale, in the same order, so a flag's index is also the LocaleID
    // that gets saved.
    ASSERT_EQ(menu.Flags.size(), locales.size());
    for (size_t i = 0; i < locales.size(); ++i)
        EXPECT_EQ(game.Get("Flag" + std::to_string(i)).GetComponent<Image>()->sprite->name(),
                  "menu/flags/" + locales[i].code);
    HoldGate(game, "Settings");
    game.Tap("Flag2");
    // The new language is in force a frame after the tap, with the text, the saved index and the
    // mark all following it.
    game.RunFrames(1);
    EXPECT_EQ(Localization::SelectedCode(), "de");
    EXPECT_EQ(game.Store().GetInt("LocaleID", -1), 2);
    EXPECT_EQ(menu.Selected->anchoredPosition(), menu.Flags[2]->anchoredPosition());
    EXPECT_EQ(TextOf(game, "SettingsTitle"), "Einstellungen");

    // While the strings are still loading, a second flag is ignored.
    Localization::Clear();
    // With the strings cleared, the first tap has to wait and keeps localActive set. The tap on
    // Flag9 comes during that wait and must be dropped, not queued.
    game.Tap("Flag5");
    game.Tap("Flag9");
    EXPECT_TRUE(menu.localActive);
    // Loading the strings ends the wait, and the frames after it let the pending change finish.
    // Index 5 is then selected, not 9.
    ASSERT_TRUE(Localization::Load(AssetPath("Localization")));
    game.RunFrames(2);
    EXPECT_FALSE(menu.localActive);
    EXPECT_EQ(Localization::SelectedCode(), "es");
    EXPECT_EQ(game.Store().GetInt("LocaleID", -1), 5);
    EXPECT_EQ(menu.Selected->anchoredPosition(), menu.Flags[5]->anchoredPosition());
}

TEST_F(MenuTest, SavedLanguageMarksItsFlagAndOddOnesDoNotBreakTheMenu) {
    for (int saved : {7, 0, 10, 11, -1, 99}) {
        SCOPED_TRACE(saved);
        Harness game;
        game.Store().SetInt("LocaleID", saved);
        MenuManager& menu = Open(game);
        game.RunSeconds(0.5);
        const int n = static_cast<int>(menu.Flags.size());
        // Only an index that has a flag can be checked against the mark. For the others, such as
        // -1, the menu just has to open and run without logging an error.
        if (saved >= 0 && saved < n) {
            EXPECT_EQ(menu.Selected->anchoredPosition(), menu.Flags[saved]->anchoredPosition());
        }
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
}

TEST_F(MenuTest, BackKeyClosesTheFirstOpenWindowThenAsksToLeave) {
    const char* windows[] = {"SettingsWindow", "MoreWindow", "StarWindow"};
    for (const char* w : windows) {
        SCOPED_TRACE(w);
        Harness game;
        Open(game);
        // Opened directly, past the parental gate, since only the back key matters here.
        game.Get(w).SetActive(true);
        game.Back();
        EXPECT_FALSE(Shown(game, w));
        EXPECT_FALSE(Shown(game, "LeaveDialog"));
        // With no window left open, the key asks whether to leave, and pressing it once more takes
        // the question back.
        game.Back();
        EXPECT_TRUE(Shown(game, "LeaveDialog"));
        game.Back();
        EXPECT_FALSE(Shown(game, "LeaveDialog"));
    }
    // Several open: one press closes only the first in the order.
    Harness game;
    Open(game);
    // StarWindow is opened last yet stays until the end, so the key follows a fixed order and not
    // the most recently opened window.
    for (const char* w : windows) game.Get(w).SetActive(true);
    game.Back();
    EXPECT_FALSE(Shown(game, "SettingsWindow"));
    EXPECT_TRUE(Shown(game, "MoreWindow"));
    EXPECT_TRUE(Shown(game, "StarWindow"));
    game.Back();
    EXPECT_FALSE(Shown(game, "MoreWindow"));
    EXPECT_TRUE(Shown(game, "StarWindow"));
}

TEST_F(MenuTest, LeaveDialogQuitsToTheBackgroundOrContinues) {
    Harness game;
    game.Start("Init");
    // Init moves on to the menu by itself within this time.
    game.RunSeconds(3.5);
    ASSERT_EQ(game.Scene(), "Menu");
    game.Back();
    game.Tap("Continue");
    EXPECT_FALSE(Shown(game, "LeaveDialog"));
    EXPECT_EQ(Device::MovedToBack(), 0);
    game.Back();
    // Quit closes the dialog and sends the app to the background once. The count was still 0 after
    // Continue.
    game.Tap("Quit");
    EXPECT_FALSE(Shown(game, "LeaveDialog"));
    EXPECT_EQ(Device::MovedToBack(), 1);
    game.RunSeconds(1);
    EXPECT_EQ(game.Scene(), "Menu");  // it keeps running and comes back on the menu
}

TEST_F(MenuTest, OnlyTheSupportAddressGetsItsVersion) {
    Harness game;
    MenuManager& menu = Open(game);
    HoldGate(game, "Settings");
    game.Tap("Support");
    // The settings window has to go first, so that the More button behind it can be pressed.
    game.Tap("CloseSettings");
    HoldGate(game, "More");
    game.Tap("MoreGamesLink");
    // The version is added only when the address equals the support page exactly. This one has the
    // same ending on another host and stays as it is, and the next already carries a 2, which must
    // not become 23.
    menu.OpenURL("https://www.example.org/getsupport.php?Game=Brumbleton2&Version=");
    menu.OpenURL(game::links::SupportPage() + "2");
    const std::vector<std::string> expected = {
        game::links::SupportPage() + "3",
        game::links::MoreGamesPage(),
        "https://www.example.org/getsupport.php?Game=Brumbleton2&Version=",
        game::links::SupportPage() + "2",
    };
    EXPECT_EQ(Device::OpenedURLs(), expected);
    // The list above is built from the links helpers, so these two lines also pin the literal
    // ending and the scheme.
    EXPECT_TRUE(Device::OpenedURLs()[0].ends_with("/getsupport.php?Game=Brumbleton2&Version=3"));
    EXPECT_TRUE(Device::OpenedURLs()[0].starts_with("https://"));
}

TEST_F(MenuTest, NoAddressOpensAndNothingIsSharedWithoutAPassedGate) {
    std::vector<std::string> controls;
    {
        // A first game only gathers names: it walks the whole tree from the roots with its own
        // stack and keeps what is both shown and tappable. The date lies within the event, so the
        // event's button is among them. The inner block ends this game before the next one is
        // made.
        Harness probe;
        Open(probe, "2026/08/17 12:00:00");
        std::vector<GameObject*> stack = SceneManager::ActiveScene().roots();
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (platform::testing::IsInteractable(*g) && platform::testing::IsShown(*g)) controls.push_back(g->name());
            for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
        }
    }
    // Without a lower bound, an empty list would let the loop below pass having tried nothing.
    ASSERT_GE(controls.size(), 12u);
    for (const std::string& name : controls) {
        SCOPED_TRACE(name);
        // A tap may leave the menu or open something, so every control gets a fresh game.
        Harness game;
        Open(game, "2026/08/17 12:00:00");
        game.Tap(name);
        // Leaves time for anything a short tap might still set off after the finger is up.
        game.RunSeconds(3.5);
        // The second try makes sense only if the tap stayed on the menu and the control can still
        // be seen. Stats, for one, has already led elsewhere.
        if (game.Scene() == "Menu" && game.Find(name) && Shown(game, name)) {
            // A press let go before the count ends.
            game.Press(name);
            game.RunSeconds(2.0);
            game.Release(name);
            game.RunSeconds(3.5);
        }
        EXPECT_TRUE(Device::OpenedURLs().empty());
        EXPECT_TRUE(Device::Shares().empty());
        EXPECT_FALSE(Shown(game, "SettingsWindow"));
        EXPECT_FALSE(Shown(game, "MoreWindow"));
        // For the stars it is the content that must stay hidden; whether the window around it
        // opens is not checked.
        EXPECT_FALSE(Shown(game, "StarContent"));
    }
}

TEST_F(MenuTest, EveryWayOutWritesNextLevelZeroAndOnlyTheFirstCounts) {
    g_standIns = true;
    const std::pair<const char*, const char*> ways[] = {{"Play", "SelectTruck"}, {"Garage", "Garage"},
                                                        {"MiniGames", "Mini"},   {"Quests", "Quests"},
                                                        {"Stats", "Stats"},      {"EventButton", "Event"}};
    for (auto [button, scene] : ways) {
        SCOPED_TRACE(button);
        Harness game;
        // Starts at 1, so the 0 read at the end must have been written by the way out.
        game.Store().SetInt("NextLevel", 1);
        // A date within the event, since EventButton can be tapped only then.
        Open(game, "2026/08/17 12:00:00");
        game.Tap(button);
        game.Tap(std::string(button) == "Play" ? "Garage" : "Play");  // ignored: the menu is leaving
        // Had the second tap counted, Garage would end in SelectTruck and Play in Garage, so the
        // scene reached shows which tap won.
        ASSERT_TRUE(game.RunUntil([&] { return game.Scene() != "Menu"; }, 1));
        EXPECT_EQ(game.Scene(), scene);
        EXPECT_EQ(game.Store().GetInt("NextLevel", -1), 0);
    }
}

TEST_F(MenuTest, AScreenNotInTheBuildSaysSoOnceAndTheMenuStaysUsable) {
    Harness game;
    MenuManager& menu = Open(game);
    // Done after the menu is up, because starting it registers the scenes and could bring this one
    // back.
    SceneManager::ForgetScene("Garage");  // a build without the garage
    // Drops the lines from the start, so that only those caused by the taps are counted.
    Log::Clear();
    game.Tap("Garage");
    game.Tap("Garage");
    game.RunSeconds(0.5);
    EXPECT_EQ(game.Scene(), "Menu");
    // A failed way out must leave taps allowed, or the menu would be stuck. The tap on Stats below
    // proves it by really leaving.
    EXPECT_TRUE(menu.AllowTap);
    // Two taps on the missing screen may leave only one line that names it, quotes included.
    int lines = 0;
    for (const auto& l : Log::Lines()) lines += l.find("\"Garage\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    game.Tap("Stats");
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "Stats"; }, 1));
}

TEST_F(MenuTest, CloudsDriftAndComeRoundAgain) {
    Harness game;
    MenuManager& menu = Open(game);
    RectTransform& cloud = *menu.MenuClouds[0];
    // A cloud need not move in every frame, so this runs frames until x changes and catches
    // exactly one step. After 10 frames without a move it gives up, and the check that follows
    // fails.
    auto stepOnce = [&] {
        const float before = cloud.transform().localPosition().x;
        for (int i = 0; i < 10 && cloud.transform().localPosition().x == before; ++i) game.RunFrames(1);
    };
    // One step is half a unit: 100 becomes 100.5.
    cloud.transform().SetLocalPosition({100, 333, 0});
    stepOnce();
    EXPECT_FLOAT_EQ(cloud.transform().localPosition().x, 100.5f);
    // 1919.8 plus 0.5 is 1920.3, past the right limit, so the cloud starts again at exactly -1920
    // and not at -1919.7. Its height stays the same.
    cloud.transform().SetLocalPosition({1919.8f, 333, 0});
    stepOnce();
    EXPECT_FLOAT_EQ(cloud.transform().localPosition().x, -1920.f);
    EXPECT_FLOAT_EQ(cloud.transform().localPosition().y, 333.f);
}

// The hub: the race's Home, the bonus round's Menu and the statistics' Back, as scripts drive them.
TEST_F(MenuTest, TheRaceTheBonusRoundAndTheStatisticsComeBackToTheMenu) {
    // Each script waits until its button can be reached; the bonus round needs 25 s before its
    // Menu button is tapped. All three must end on a menu that shows Play.
    const std::pair<const char*, const char*> runs[] = {
        {"Game", "wait 5\ntap Pause\nwait 0.5\ntap Home\nwait 1\nexpect-scene Menu\nshown Play\n"},
        {"Balloon", "wait 25\ntap Menu\nwait 1\nexpect-scene Menu\nshown Play\n"},
        {"Stats", "wait 1\ntap Back\nwait 1\nexpect-scene Menu\nshown Play\n"},
    };
    for (auto [start, script] : runs) {
        SCOPED_TRACE(start);
        Harness game;
        game.Start(start);
        std::ostringstream out, err;
        std::istringstream in(script);
        EXPECT_EQ(platform::testing::ScriptRunner(game, out, err).Run(in), 0) << err.str();
        // The runner prints the final scene last: expect-scene comes before shown in the script,
        // yet Menu is the second line.
        EXPECT_EQ(out.str(), "shown\nMenu\n");
    }
}

}  // namespace
