// The parental gate on a small screen of its own, built with the same windows every gated scene
// uses: the hold gate, the sum in front of the star window, and the rewarded stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Scenes/ParentalWindows.h"
#include "Scenes/SceneList.h"
#include "Scripts/AdManager.h"
#include "Scripts/Menu/Links.h"
#include "Scripts/Menu/ParentalManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/l10n/Localization.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using platform::testing::Harness;
using game::ParentalManager;

namespace {

// Each name is used twice, as the button "Hold" plus the name and as the argument to OpenParent.
// "Other" has no expectation of its own in the hold test, so a full hold on it must open no link,
// window or share sheet.
const char* kHoldTypes[] = {"Rate", "Share", "Facebook", "More", "Settings", "Other"};
// The last star count handed to the selectCar hook. -1 means the hook has not run, since a balance
// here is never negative.
int g_linkedStars = -1;

// A screen with one hold button per open type, a shop button, and a linked star count.
void BuildGateTest(Scene& scene) {
    Canvas& canvas = ui::MakeCanvas(scene);
    game::ParentalWindows w = game::MakeParentalWindows(scene);
    ParentalManager& pm = *w.manager;
    // The bound of 6 has to match kHoldTypes. Centres run from x = -750 in steps of 300 up to 750,
    // so the 200 wide buttons do not overlap.
    for (int i = 0; i < 6; ++i) {
        std::string type = kHoldTypes[i];
        Button& b = ui::MakeButton(canvas, "Hold" + type, Sprite::White(), {-750.f + 300.f * i, -300}, {200, 200});
        // The type is captured by value because the loop's string is gone by the time the button
        // is pressed. Press and release are wired separately, as the gate counts only while the
        // button is held.
        b.onPress = [&pm, type] { pm.OpenParent(type); };
        b.onRelease = [&pm] { pm.CancelParent(); };
    }
    // The shop opens on a plain click, because its gate is a sum to answer and not a hold.
    ui::MakeButton(canvas, "Shop", Sprite::White(), {0, 300}, {200, 200}).onClick = [&pm] { pm.OpenParent("Shop"); };
    pm.selectCar = [](int stars) { g_linkedStars = stars; };
}

// GateTest is added on top of the game's real scenes, so a test can go through Init first and then
// load it by name.
void Register() {
    game::RegisterAllScenes();
    SceneManager::Register("GateTest", BuildGateTest);
}

struct ParentalTest : ::testing::Test {
    void SetUp() override {
        // Set before a test builds its Harness, so that GateTest is known by the time Start asks
        // for it. The star count goes back to -1 so one test's reward cannot pass for another's.
        GameRuntime::SetSceneRegistrar(Register);
        g_linkedStars = -1;
    }
    // The registrar is global, so it is cleared to keep GateTest out of the tests that follow.
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }

    // Straight into the screen (no advert manager), or through start-up, which brings one.
    ParentalManager& Open(Harness& game, bool withAdverts = false) {
        // With adverts, Init runs ten frames first and GateTest is loaded after it, so the manager
        // made at start-up is there when the gate looks for one. The returned reference belongs to
        // the loaded scene and must not be used after another load.
        if (withAdverts) {
            game.Start("Init");
            game.RunFrames(10);
            SceneManager::LoadScene("GateTest");
            game.RunFrames(2);
        } else {
            game.Start("GateTest");
        }
        game.RunFrames(1);
        return *game.Get("ParentalManager").GetComponent<ParentalManager>();
    }
    static bool Shown(Harness& game, const std::string& name) {
        // An object that does not exist counts as not shown, so a misspelt name passes an
        // EXPECT_FALSE unnoticed.
        GameObject* g = game.Find(name, true);
        return g && platform::testing::IsShown(*g);
    }
    static std::string TextOf(Harness& game, const std::string& name) {
        return game.Get(name).GetComponent<Text>()->text();
    }
    // The sum asked, read off the screen: "a + b = ?".
    static std::pair<int, int> Question(Harness& game) {
        // Stream reading skips the spaces: "5 + 7 = ?" gives 5, the plus sign and 7, and the rest
        // is left unread. Text that does not parse leaves zeros, which the range checks on the sum
        // then reject.
        std::istringstream in(TextOf(game, "Question"));
        int a = 0, b = 0;
        char plus = 0;
        in >> a >> plus >> b;
        return {a, b};
    }
};

TEST(ParentalCountdown, DigitByTimeLeft) {
    // The digit is the nearest whole number, and an exact half goes to the even one: 2.5 gives 2,
    // 1.5 also gives 2, and 0.5 gives 0. Time slightly overrun still reads 0.
    const std::pair<float, int> cases[] = {{3.0f, 3}, {2.51f, 3}, {2.5f, 2}, {2.0f, 2}, {1.5f, 2}, {1.49f, 1},
                                           {1.0f, 1}, {0.51f, 1}, {0.5f, 0}, {0.01f, 0}, {-0.01f, 0}};
    for (auto [left, digit] : cases) EXPECT_EQ(ParentalManager::CountdownDigit(left), digit) << left;
}

TEST_F(ParentalTest, HoldingThreeSecondsOpensEachTargetAndOnlyIt) {
    for (const char* type : kHoldTypes) {
        SCOPED_TRACE(type);
        // A new run for each type, so links and shares recorded for one type are not counted for
        // the next.
        Harness game;
        ParentalManager& pm = Open(game);
        game.Press(std::string("Hold") + type);
        EXPECT_TRUE(Shown(game, "ParentGate"));
        EXPECT_TRUE(pm.ParentRunning);
        EXPECT_EQ(TextOf(game, "GateTimer"), Localization::Get("MainTable", "HoldFor") + "3");
        // 1.2 s into the hold 1.8 s are left, which rounds to 2. The next 1.9 s bring the total to
        // 3.1 s, just past the three the gate asks for.
        game.RunSeconds(1.2);
        EXPECT_EQ(TextOf(game, "GateTimer"), Localization::Get("MainTable", "HoldFor") + "2");
        game.RunSeconds(1.9);
        EXPECT_FALSE(Shown(game, "ParentGate"));
        EXPECT_FALSE(pm.ParentRunning);
        // The finger is still down when the gate opens its target. Letting go afterwards runs
        // CancelParent, which must not undo what was opened.
        game.Release(std::string("Hold") + type);
        game.RunFrames(2);

        const std::string t = type;
        std::vector<std::string> urls;
        if (t == "Rate") urls = {"market://details?id=com.quellbrook.brumbleton2"};
        if (t == "Facebook") urls = {game::links::SocialPage()};
        // The whole list is compared, so a second link, or a link from a type that has none, fails
        // as well. For types other than Rate and Facebook the list must be empty.
        EXPECT_EQ(Device::OpenedURLs(), urls);
        EXPECT_EQ(Shown(game, "MoreWindow"), t == "More");
        EXPECT_EQ(Shown(game, "SettingsWindow"), t == "Settings");
        EXPECT_EQ(Device::Shares().size(), t == "Share" ? 1u : 0u);
        if (t == "Share") {
            const auto& s = Device::Shares()[0];
            EXPECT_EQ(s.subject, "Brumbleton 2!");
            EXPECT_EQ(s.text, "Check this fun kids racing game out! Brumbleton 2 out now on Android & iOS: " +
                                  game::links::GamePage());
            // The share also leaves files in the run's data folder: a picture that is not empty,
            // and a text file with the subject and the message on a line each.
            const auto folder = game.DataDir() / "share";
            EXPECT_GT(std::filesystem::file_size(folder / "Image.png"), 0u);
            std::ifstream in(folder / "Share.txt");
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), s.subject + "\n" + s.text + "\n");
        }
    }
}

TEST_F(ParentalTest, LettingGoAfterTwoSecondsClosesTheGateAndOpensNothing) {
    for (const char* type : kHoldTypes) {
        SCOPED_TRACE(type);
        Harness game;
        ParentalManager& pm = Open(game);
        game.Press(std::string("Hold") + type);
        // Two of the three seconds, so the release comes while the gate is still counting.
        game.RunSeconds(2.0);
        game.Release(std::string("Hold") + type);
        EXPECT_FALSE(Shown(game, "ParentGate"));
        EXPECT_FALSE(pm.ParentRunning);
        // Three more seconds take the clock well past the moment the gate would have opened, which
        // shows that the count was stopped and not merely hidden.
        game.RunSeconds(3);
        EXPECT_TRUE(Device::OpenedURLs().empty());
        EXPECT_TRUE(Device::Shares().empty());
        EXPECT_FALSE(Shown(game, "MoreWindow"));
        EXPECT_FALSE(Shown(game, "SettingsWindow"));
        // Letting go when nothing counts does nothing.
        pm.CancelParent();
        EXPECT_FALSE(Shown(game, "ParentGate"));
    }
}

TEST_F(ParentalTest, SumsStayWithinFourToSixteenAndDecoysInTheirRanges) {
    Harness game;
    ParentalManager& pm = Open(game);
    std::set<int> sums, openDecoys, laterDecoys;
    // Each round asks up to three questions: the opening one, then one after each of two wrong
    // answers. The two kinds of decoy are collected apart because their lowest values differ, 2 at
    // opening and 3 afterwards.
    for (int round = 0; round < 600; ++round) {
        // Closing first makes the next OpenParent start over with an opening question. In the
        // first round the window is not open yet, so closing must also be harmless then.
        pm.CloseWindow("Shop");
        pm.OpenParent("Shop");
        for (int wrongs = 0; wrongs < 3; ++wrongs) {
            auto [a, b] = Question(game);
            ASSERT_GE(a, 2);
            ASSERT_LE(a, 8);
            ASSERT_GE(b, 2);
            ASSERT_LE(b, 8);
            ASSERT_EQ(pm.MathAnswer, a + b);
            sums.insert(pm.MathAnswer);
            // A decoy may happen to equal the sum. It then counts as a right button and stays out
            // of the decoy sets, so there can be more than one right button but never none.
            int right = 0;
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(TextOf(game, "Answer" + std::to_string(k) + "Text"), std::to_string(pm.Answers[k]));
                if (pm.Answers[k] == pm.MathAnswer) {
                    ++right;
                } else {
                    (wrongs == 0 ? openDecoys : laterDecoys).insert(pm.Answers[k]);
                }
            }
            ASSERT_GE(right, 1);
            // Answer wrong on purpose when a wrong button exists: a new question with decoys from 3.
            int wrong = -1;
            for (int k = 0; k < 4; ++k)
                if (pm.Answers[k] != pm.MathAnswer) wrong = k;
            // If all four buttons show the sum there is no wrong one to press, and -1 is no button
            // index, so the round ends early.
            if (wrong < 0) break;
            pm.CheckAnswer(wrong);
        }
    }
    // 2 + 2 and 8 + 8 are the ends, and 13 different sums means that each value between them came
    // up too.
    EXPECT_EQ(*sums.begin(), 4);
    EXPECT_EQ(*sums.rbegin(), 16);
    EXPECT_EQ(sums.size(), 13u);
    // Hitting both ends exactly relies on many draws: 600 opening questions give up to 1800 decoys
    // over the 88 values from 2 to 89. Far fewer rounds could miss an end by chance.
    EXPECT_EQ(*openDecoys.begin(), 2);
    EXPECT_EQ(*openDecoys.rbegin(), 89);
    EXPECT_EQ(*laterDecoys.begin(), 3);
    EXPECT_EQ(*laterDecoys.rbegin(), 89);
}

TEST_F(ParentalTest, EveryButtonShowingTheSumIsRightAndAWrongOneShakesAndAsksAgain) {
    Harness game;
    ParentalManager& pm = Open(game);
    game.Tap("Shop");
    ASSERT_TRUE(Shown(game, "StarQuestion"));
    EXPECT_FALSE(Shown(game, "StarContent"));
    // A decoy that equals the sum makes a second right button.
    pm.MathAnswer = 9;
    pm.Answers = {40, 9, 12, 9};
    // Button 0 shows 40 against a sum of 9, so the question stays up, the window shakes and new
    // numbers are drawn.
    game.Tap("Answer0");
    EXPECT_TRUE(Shown(game, "StarQuestion"));
    EXPECT_EQ(pm.Shop->currentState(), "ShopShake");
    // A button showing the sum is counted as 3 and passes; only the decoys are held to the lower
    // limit of 3.
    for (int k = 0; k < 4; ++k) EXPECT_GE(pm.Answers[k] == pm.MathAnswer ? 3 : pm.Answers[k], 3);
    // The wrong tap replaced both the sum and the answers, so they are set again before the second
    // 9, on button 3, is tried.
    pm.MathAnswer = 9;
    pm.Answers = {40, 9, 12, 9};
    game.Tap("Answer3");
    EXPECT_FALSE(Shown(game, "StarQuestion"));
    EXPECT_TRUE(Shown(game, "StarContent"));
    game.Tap("CloseShop");
    EXPECT_FALSE(Shown(game, "StarWindow"));
}

TEST_F(ParentalTest, RewardAddsFiveHundredToTheStarsReadAfresh) {
    struct Case {
        int savedAtOpen;
        int savedMeanwhile;  // -1: nothing saved by another screen
        int expected;
    };
    // A balance near the top stays at the top rather than turning negative.
    for (Case c : {Case{120, -1, 620}, Case{120, 300, 800}, Case{120, 2147483600, 2147483647}}) {
        // The three cases are 120 + 500 = 620, then 300 + 500 = 800 where the shop opened on 120,
        // and 2147483600 + 500, which is 453 over the largest int and so is held at 2147483647.
        SCOPED_TRACE(c.expected);
        Harness game;
        game.Start("Init");
        game.RunFrames(2);
        // Saved before the shop opens, so that StarTotal shows this balance at first.
        game.Store().SetInt("Stars", c.savedAtOpen);
        ParentalManager& pm = Open(game, true);
        ASSERT_NE(pm.adManager, nullptr);
        game.Tap("Shop");
        EXPECT_EQ(TextOf(game, "StarTotal"), Localization::FormatInt(c.savedAtOpen));
        for (int k = 0; k < 4; ++k)
            if (pm.Answers[k] == pm.MathAnswer) {
                // Stops at the first right button, as the tap puts the question away and a second
                // match would have nothing to press.
                game.Tap("Answer" + std::to_string(k));
                break;
            }
        ASSERT_TRUE(Shown(game, "WatchAdStars"));
        game.Tap("WatchAdStars");
        // Written while the advert is running, after the shop has read its total. A reward added
        // to the number on screen would give 620 here and lose the other screen's change.
        if (c.savedMeanwhile >= 0) game.Store().SetInt("Stars", c.savedMeanwhile);
        // CheckReward stays set while a reward is pending, so its fall marks the moment when
        // store, text and hook can be compared.
        ASSERT_TRUE(game.RunUntil([&] { return !pm.CheckReward; }, 10));
        EXPECT_EQ(game.Store().GetInt("Stars", 0), c.expected);
        EXPECT_EQ(TextOf(game, "StarTotal"), Localization::FormatInt(c.expected));
        EXPECT_EQ(g_linkedStars, c.expected);
        EXPECT_TRUE(Shown(game, "RewardText"));
        auto* alert = game.Get("RewardAlert").GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(alert->alpha, 1);
        // The alert starts fully opaque, is part way through its fade 2.5 s later, and is gone
        // after 3.5 s.
        game.RunSeconds(2.5);
        EXPECT_GT(alert->alpha, 0);
        EXPECT_LT(alert->alpha, 1);
        game.RunSeconds(1);
        EXPECT_EQ(alert->alpha, 0);
    }
}

TEST_F(ParentalTest, WithoutAnAdvertManagerTheWatchButtonIsHiddenAndPaysNothing) {
    Harness game;
    ParentalManager& pm = Open(game);
    EXPECT_EQ(pm.adManager, nullptr);
    game.Tap("Shop");
    for (int k = 0; k < 4; ++k)
        if (pm.Answers[k] == pm.MathAnswer) {
            game.Tap("Answer" + std::to_string(k));
            break;
        }
    EXPECT_TRUE(Shown(game, "StarContent"));
    EXPECT_FALSE(Shown(game, "WatchAdStars"));
    // Called directly, since the hidden button cannot be tapped. With no advert manager no reward
    // may become pending.
    pm.ShowReward();
    EXPECT_FALSE(pm.CheckReward);
    game.RunSeconds(1);
    // The key must not exist at all, so even writing an unchanged balance would fail.
    EXPECT_FALSE(game.Store().HasKey("Stars"));
}

}  // namespace
