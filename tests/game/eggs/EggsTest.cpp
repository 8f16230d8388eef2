// Memory eggs played to the end on every board, with the rules of a pair, the records, the
// adverts and the ways out.
#include <gmock/gmock.h>

#include <set>

#include "EggsFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Text.h"
#include "tests/game/mini/MiniGameAdverts.h"

using namespace platform;
namespace pt = platform::testing;
using eggtest::EggsTest;

namespace {

// Plays the memory game from the level choice through the board to the finish panel and reads the
// results from the scene and the store. Open waits until the level buttons work, a level tap lays
// out the board, and Deal then tells which positions share a picture, so it must come after that
// tap. ClearBoard taps pair after pair and waits out each check, and the finish panel follows 5 s
// after the last one. The tests that replace the game with a new one inside a loop rely on no
// record being left from the case before.
bool Shown(pt::Harness& game, const std::string& name) {
    GameObject* g = game.Find(name, true);
    return g && pt::IsShown(*g);
}

// An egg's star rests in the state "Hidden", so a different state means the egg was part of a
// found pair.
std::string StarState(pt::Harness& game, int position) {
    return game.Get("EggHolder/" + std::to_string(position) + "/Star")
        .GetComponent<Animator>()
        ->currentState();
}

TEST_F(EggsTest, AWholeGameOfEachSizeEndsWithTheFinishPanelAndItsOwnRecord) {
    struct Case {
        int eggs;
        const char* key;
        int columns;
    };
    // The grids are 3 by 2, 4 by 3 and 8 by 3, and each size saves its record under its own key.
    for (const Case c : {Case{6, "Match1", 3}, Case{12, "Match2", 4}, Case{24, "Match3", 8}}) {
        SCOPED_TRACE(c.eggs);
        Open();
        game->Store().SetString("QuestType", "3,9,4,0,0,0,0,0,0");
        game->Tap("Level" + std::to_string(c.eggs));
        game->RunFrames(1);
        EXPECT_FALSE(Shown(*game, "IntroScreen"));
        EXPECT_TRUE(Shown(*game, "Clock"));

        // Every picture on exactly two eggs, all pictures different, the grid as the board says.
        const auto deal = Deal(c.eggs);
        // Half as many pictures as eggs doesn't yet prove pairs: three pictures on six eggs could
        // also be split 1, 1 and 4. ClearBoard asserts that each picture lies on exactly two.
        EXPECT_EQ(deal.size(), static_cast<size_t>(c.eggs / 2));
        // Eggs in one column share the same x and eggs in one row the same y, so the sets end up
        // holding one value per column and per row.
        std::set<float> xs, ys;
        for (int i = 0; i < c.eggs; ++i) {
            const Vec3 p = game->Get("EggHolder/" + std::to_string(i)).transform().localPosition();
            xs.insert(p.x);
            ys.insert(p.y);
        }
        EXPECT_EQ(xs.size(), static_cast<size_t>(c.columns));
        EXPECT_EQ(ys.size(), static_cast<size_t>(c.eggs / c.columns));
        // Positions count from 0, so the name equal to the number of eggs would be one egg too
        // many.
        EXPECT_EQ(game->Find("EggHolder/" + std::to_string(c.eggs)), nullptr) << "no egg past the board";

        ClearBoard(c.eggs);
        EXPECT_FALSE(Bar().GameStarted) << "the clock stops on the last pair";
        const float record = game->Store().GetFloat(c.key, 0);
        EXPECT_GT(record, 0);
        EXPECT_FLOAT_EQ(record, Bar().miliCounter);
        // The record is kept in hundredths of a second while FormatTime takes seconds, hence the
        // division by 100.
        EXPECT_EQ(game->Get("Clock").GetComponent<Text>()->text(), game::TimerBar::FormatTime(record / 100));
        for (const char* other : {"Match1", "Match2", "Match3"}) {
            if (std::string(other) != c.key) {
                EXPECT_FALSE(game->Store().HasKey(other)) << other;
            }
        }
        // Quest kind 3 stands in slot 0, so its count, entry 3, goes from 0 to 1.
        EXPECT_EQ(game->Store().GetString("QuestType", ""), "3,9,4,1,0,0,0,0,0");

        EXPECT_FALSE(Shown(*game, "FinishScreen")) << "the dinosaurs dance for 5 s first";
        game->RunSeconds(5);
        EXPECT_TRUE(Shown(*game, "PlayAgain"));
        EXPECT_TRUE(Shown(*game, "Leave"));
        EXPECT_FALSE(Shown(*game, "Back"));
        // The panel lies over the eggs on purpose; the moved clock must stay clear of its buttons.
        pt::LayoutCheck check{{"TimerBar"}, {}};
        // Eggs are named by their position, so these names leave the covered eggs out of the
        // check.
        for (int i = 0; i < c.eggs; ++i) check.ignore.push_back(std::to_string(i));
        EXPECT_THAT(pt::LayoutFaults(check), ::testing::IsEmpty());
    }
}

TEST_F(EggsTest, TwoTapsOnOneEggOpenItOnce) {
    Open();
    game->Tap("Level6");
    const auto deal = Deal(6);
    const std::vector<int>& pair = deal.begin()->second;
    game->Tap(std::to_string(pair[0]));
    // If this tap counted as the second of the pair, the egg would be compared with itself and
    // match.
    game->Tap(std::to_string(pair[0]));
    EXPECT_TRUE(Eggs().TapCount) << "still waiting for the second egg";
    game->Tap(std::to_string(pair[1]));
    game->RunSeconds(1.2);
    EXPECT_EQ(Eggs().WinCounter, 1);
    EXPECT_NE(StarState(*game, pair[0]), "Hidden");
    EXPECT_NE(StarState(*game, pair[1]), "Hidden");
}

TEST_F(EggsTest, TwoDifferentEggsCloseAgainAndTapsWaitForTheCheck) {
    Open();
    game->Tap("Level12");
    const auto deal = Deal(12);
    auto it = deal.begin();
    // The map has one entry per picture, so taking an egg from each of the first three entries
    // gives three different pictures, and a and b can't be a pair.
    const int a = it->second[0];
    const int b = (++it)->second[0];
    const int c = (++it)->second[0];
    game->Tap(std::to_string(a));
    game->Tap(std::to_string(b));
    game->Tap(std::to_string(c));  // during the check: ignored
    EXPECT_FALSE(EggAt(c).isOpen);
    // Long enough for the check to finish and both eggs to close.
    game->RunSeconds(1.2);
    EXPECT_FALSE(EggAt(a).isOpen);
    EXPECT_FALSE(EggAt(b).isOpen);
    EXPECT_EQ(Eggs().WinCounter, 0);
    EXPECT_EQ(StarState(*game, a), "Hidden");
    game->Tap(std::to_string(c));
    EXPECT_TRUE(EggAt(c).isOpen) << "the board takes taps again";
}

TEST_F(EggsTest, LevelButtonsWakeHalfASecondAfterTheStart) {
    // Starts the game by hand, because Open already waits until the buttons are awake. The first
    // tap comes after 0.2 s and must do nothing, the second after at least 0.6 s, past the half
    // second.
    game = std::make_unique<pt::Harness>();
    game->Start("MiniCards");
    game->RunSeconds(0.2);
    game->Tap("Level6");
    EXPECT_TRUE(Shown(*game, "IntroScreen"));
    game->RunSeconds(0.4);
    game->Tap("Level6");
    EXPECT_FALSE(Shown(*game, "IntroScreen"));
}

TEST_F(EggsTest, RecordsShowUnderTheirLevelButtons) {
    pt::HarnessOptions o;
    Open(o);
    // Stored in hundredths: 7550 is 75.5 s, shown as 1 minute, 15 seconds and 50 hundredths.
    game->Store().SetFloat("Match2", 7550);
    game->Store().SetFloat("Match3", -4);  // odd saved data shows nothing
    // Open loaded the scene before these records existed, so it is loaded again to show them.
    SceneManager::LoadScene("MiniCards");
    game->RunFrames(3);
    EXPECT_EQ(game->Get("BestTimes0").GetComponent<Text>()->text(), "");
    EXPECT_EQ(game->Get("BestTimes1").GetComponent<Text>()->text(), "Best : 01:15:50");
    EXPECT_EQ(game->Get("BestTimes2").GetComponent<Text>()->text(), "");
}

TEST_F(EggsTest, PlayAgainReplaysThroughTheLoadingScreenAndLeavingShowsAnInterstitial) {
    for (const minitest::WayOut& way : minitest::kWaysOut) {
        // An empty button name marks the back key, and *way.button reads its first character to
        // tell.
        SCOPED_TRACE(*way.button ? way.button : "the back key");
        game = minitest::OpenWithAdverts("MiniCards");
        ASSERT_NE(Eggs().adManager, nullptr);
        // Ways out that start on the finish panel need a finished game first. The others leave
        // straight from the level choice.
        if (way.onPanel) {
            game->Tap("Level6");
            ClearBoard(6);
            game->RunSeconds(5);
        }
        minitest::ExpectWayOut(*game, "MiniCards", way);
    }
}

// The banner keeps off the eggs while they are played and comes with the dancing dinosaurs.
TEST_F(EggsTest, TheBannerHidesForTheGameAndShowsWhenTheBoardIsCleared) {
    game = minitest::OpenWithAdverts("MiniCards");
    minitest::BannerUp(*game);
    // The steps run in order on one game, each from where the last one stopped, so a board must be
    // chosen before it can be cleared.
    minitest::ExpectBanner({
        {"at the level choice, as another screen left it", [] {}, true},
        {"a level chosen", [&] { game->Tap("Level6"); }, false},
        {"the board cleared", [&] { ClearBoard(6); }, true},
        {"the finish panel", [&] { game->RunSeconds(5); }, true},
    });
    EXPECT_TRUE(Shown(*game, "PlayAgain"));
}

TEST_F(EggsTest, BackKeyLeavesForTheHub) {
    Open();
    game->Back();
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "Mini"; }, 1));
}

TEST_F(EggsTest, TheBoardsFitEveryScreenShape) {
    for (const pt::ScreenShape& shape : pt::kScreenShapes)
        for (int eggs : {6, 12, 24}) {
            // The screen size is an option of the harness, so each shape needs a new game.
            pt::HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            Open(o);
            EXPECT_THAT(pt::LayoutFaults(), ::testing::IsEmpty()) << shape.name << ", levels";
            game->Tap("Level" + std::to_string(eggs));
            game->RunFrames(2);
            EXPECT_THAT(pt::LayoutFaults({{"TimerBar"}, {}}), ::testing::IsEmpty())
                << shape.name << ", " << eggs;
        }
}

}  // namespace
