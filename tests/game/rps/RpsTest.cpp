// Rock-paper-scissors against the game: who beats whom, a throw from tap to rest, scores of this
// visit only, the quest on leaving and leaving in the middle of a throw.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/RPSManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/ui/Text.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

TEST(RpsRules, PaperBeatsRockScissorsBeatPaperRockBeatsScissors) {
    // Rows: the child's gesture; columns: the game's. 0 tie, 1 the child wins, 2 the game wins.
    const int table[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(game::RPSManager::Winner(a, b), table[a][b]) << a << " vs " << b;
}

class RpsTest : public ::testing::Test {
protected:
    void Open(pt::HarnessOptions o = {}) {
        game = std::make_unique<pt::Harness>(o);
        game->Start("MiniRPS");
        game->RunFrames(2);
    }
    game::RPSManager& Rps() { return *game->Get("RPSManager").GetComponent<game::RPSManager>(); }
    std::string Hand(const char* name) { return game->Get(name).GetComponent<Animator>()->currentState(); }
    std::string Score(const char* name) { return game->Get(name).GetComponent<Text>()->text(); }
    // The game's gesture of the throw on show.
    int GameGesture() { return Hand("GameHand").back() - '0'; }
    // Throws `mine` until the outcome is `want` (0 tie, 1 child, 2 game); the hands are then up.
    void ThrowUntil(int mine, int want) {
        for (int tries = 0; tries < 60; ++tries) {
            game->Tap("Hand" + std::to_string(mine));
            if (game::RPSManager::Winner(mine, GameGesture()) == want) return;
            game->RunSeconds(2.3);
        }
        FAIL() << "the game never threw that";
    }
    std::unique_ptr<pt::Harness> game;
};

TEST_F(RpsTest, AThrowShowsBothHandsScoresAfterAPauseAndRestsAfterTwoSeconds) {
    Open();
    EXPECT_EQ(Hand("ChildHand"), "Hand1Off");
    EXPECT_EQ(Hand("GameHand"), "Hand2Off");
    ThrowUntil(2, 1);  // scissors cut the game's paper
    const int won = Rps().gameScore[0];
    const std::string lost = Score("ScoreGame");
    EXPECT_EQ(Hand("ChildHand"), "Hand1-2");
    EXPECT_EQ(Hand("GameHand"), "Hand2-1");
    game->Tap("Hand0");  // during the throw: ignored
    EXPECT_EQ(Hand("ChildHand"), "Hand1-2");
    game->RunSeconds(1.2);
    EXPECT_EQ(Score("ScorePlayer"), std::to_string(won - 1)) << "the score waits while both hands show";
    game->RunSeconds(0.1);
    EXPECT_EQ(Score("ScorePlayer"), std::to_string(won));
    EXPECT_EQ(Score("ScoreGame"), lost);
    game->Tap("Hand0");  // still during the throw
    EXPECT_EQ(Hand("ChildHand"), "Hand1-2");
    EXPECT_EQ(Rps().gameScore[0], won);
    game->RunSeconds(1);
    EXPECT_EQ(Hand("ChildHand"), "Hand1Off");
    EXPECT_EQ(Hand("GameHand"), "Hand2Off");
    EXPECT_TRUE(Rps().AllowPlay);

    ThrowUntil(0, 2);  // the game's paper wraps the rock
    game->RunSeconds(2.3);
    EXPECT_EQ(Score("ScorePlayer"), std::to_string(Rps().gameScore[0]));
    EXPECT_EQ(Score("ScoreGame"), std::to_string(Rps().gameScore[1]));
}

TEST_F(RpsTest, ATieChangesNothing) {
    Open();
    ThrowUntil(1, 0);
    const std::string mine = Score("ScorePlayer"), theirs = Score("ScoreGame");
    const auto before = Rps().gameScore;
    game->RunSeconds(2.3);
    EXPECT_EQ(Score("ScorePlayer"), mine);
    EXPECT_EQ(Score("ScoreGame"), theirs);
    EXPECT_EQ(Rps().gameScore, before);
    EXPECT_TRUE(Rps().AllowPlay) << "a tie still rests the hands for the next throw";
}

TEST_F(RpsTest, ScoresLastOneVisitAndNothingIsSaved) {
    Open();
    ThrowUntil(0, 1);
    game->RunSeconds(2.3);
    SceneManager::LoadScene("MiniRPS");
    game->RunFrames(2);
    EXPECT_EQ(Score("ScorePlayer"), "0");
    EXPECT_EQ(Rps().gameScore[0], 0);
}

TEST_F(RpsTest, LeavingAtOnceStillCountsTheQuestAndShowsNoAdvert) {
    ads::Reset();
    game = std::make_unique<pt::Harness>();
    game->Start("Init");
    game->RunFrames(10);
    SceneManager::LoadScene("MiniRPS");
    game->RunFrames(2);
    game->Store().SetString("QuestType", "2,6,9,0,0,0,0,0,0");
    game->Tap("Back");
    EXPECT_EQ(game->Store().GetString("QuestType", ""), "2,6,9,0,1,0,0,0,0");
    game->Back();  // a second way out while leaving: ignored
    ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "Mini"; }, 0.5));
    EXPECT_EQ(game->Store().GetString("QuestType", ""), "2,6,9,0,1,0,0,0,0");
    EXPECT_EQ(ads::GetStats().interstitialShows, 0);
}

TEST_F(RpsTest, LeavingDuringAThrowStopsThePendingResetAndLeaves) {
    Open();
    ThrowUntil(1, 1);
    const std::string before = Score("ScorePlayer");
    game->RunSeconds(1.1);
    game->Back();
    game->RunSeconds(0.17);  // past the moment the point would have shown, before the load
    ASSERT_EQ(game->Scene(), "MiniRPS");
    EXPECT_EQ(Score("ScorePlayer"), before) << "the reset was stopped before it showed the point";
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "Mini"; }, 0.2));
}

TEST_F(RpsTest, TheHandsFitEveryScreenShape) {
    for (const pt::ScreenShape& shape : pt::kScreenShapes) {
        pt::HarnessOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        Open(o);
        EXPECT_THAT(pt::LayoutFaults({{"ChildHand", "GameHand", "ScorePlayerPlate", "ScoreGamePlate"}, {}}),
                    ::testing::IsEmpty())
            << shape.name;
    }
}

}  // namespace
