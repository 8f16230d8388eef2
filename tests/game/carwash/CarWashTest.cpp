// The car wash's rules, one behaviour at a time, through the real scene.
#include "WashFixture.h"

#include "platform/store/SettingsStore.h"

using namespace washtest;

namespace {

// The lift must freeze the fade without finishing or resetting it. One stain is interrupted
// partway, left alone for a second, then finished, with its alpha compared at each stage.
TEST_F(WashTest, LiftingMidStainStopsItAndTheNextTouchGoesOnFromThere) {
    Open();
    WashUpTo(1);
    Line("press Tool");
    Over("Stain2");
    Line("wait 0.5");
    Line("release Tool");
    game->RunFrames(1);  // the lift is seen by the next frame
    // Sampled after the extra frame, so no fading step is left over and this value can serve as
    // the baseline for every later check.
    const float lifted = M().carWashTool1->StainAlpha[2];
    // The two bounds prove the stain was caught midway: a fade that never began or had already
    // ended would make the comparisons below meaningless.
    EXPECT_LT(lifted, 225);
    EXPECT_GT(lifted, 20);
    Line("wait 1");
    EXPECT_FLOAT_EQ(M().carWashTool1->StainAlpha[2], lifted) << "no fading without a finger";
    EXPECT_NEAR(Alpha("Stain2"), lifted, 0.01);
    Line("press Tool");  // the tool is still over the stain
    game->RunSeconds(0.2);
    // 0.2 s holds 10 physics steps and each takes 3 off the alpha, so a stain lifted at 120 should
    // be near 90. The tolerance allows one step more or less, since frames and physics steps need
    // not line up.
    EXPECT_NEAR(M().carWashTool1->StainAlpha[2], lifted - 3 * 10, 3.01) << "10 physics steps on from where it was";
    ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool1->StainDone[2]; }, 2));
    EXPECT_EQ(M().myStarRating, 1);
    EXPECT_FLOAT_EQ(Alpha("Stain2"), 0);
}

// Touching a bubble only starts it. After that it fills wherever the tool is, as long as a finger
// is down, so bubble 7 must progress while the tool rests on bubble 2.
TEST_F(WashTest, ATouchedBubbleKeepsFillingWhileAFingerIsDown) {
    Open();
    WashUpTo(3);
    Line("press Tool");
    Over("Bubbles7", 0.1);
    Line("wait 0.1");
    Over("Bubbles2", 0.1);  // and on, away from the first
    Line("wait 0.3");
    EXPECT_GT(M().carWashTool3->BubbleAlpha[7], 0);
    Line("release Tool");
    game->RunFrames(1);  // the lift is seen by the next frame
    const float lifted = M().carWashTool3->BubbleAlpha[7];
    EXPECT_LT(lifted, 255);
    Line("wait 0.5");
    EXPECT_FLOAT_EQ(M().carWashTool3->BubbleAlpha[7], lifted) << "only while a finger is down";
    // No drag follows, so the tool stays at Bubbles2 and bubble 7 can only finish by carrying on
    // from its earlier touch.
    Line("press Tool");
    Line("wait 1.2");
    EXPECT_TRUE(M().carWashTool3->BubblesDone[7]);
    EXPECT_TRUE(M().carWashTool3->BubblesDone[2]);
    EXPECT_FLOAT_EQ(Alpha("Bubbles7"), 255);
    // At least 2, not exactly 2, because the drag between the two bubbles may brush others on its
    // way. The integer division below then gives 1 star for 2 or 3 bubbles.
    EXPECT_GE(M().carWashTool3->myCount, 2);
    EXPECT_EQ(M().myStarRating, M().carWashTool3->myCount / 2) << "one star for every second bubble";
}

TEST_F(WashTest, HoseLeavesTheMudFilmUntilTheBrushTakesIt) {
    Open();
    WashUpTo(3);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(Alpha("Dirt" + std::to_string(k)), 100, 0.01);
    Wash(3);
    // For the brush, ToolReady returns without waiting for AllowMove, so the film is checked as
    // the brush comes in, before its sweep has removed it.
    ASSERT_TRUE(ToolReady(game::CarWashManager::kBrush));
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(Alpha("Dirt" + std::to_string(k)), 100, 0.01) << "the soap leaves it";
    // No finger is used here: the brush works by itself, and the arrival of tool 5 marks the end
    // of its sweep.
    ASSERT_TRUE(ToolReady(5));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Alpha("Dirt" + std::to_string(k)), 0) << "the brush took it";
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(M().carWashTool4->BubblesDone[k]) << k;
}

TEST_F(WashTest, BlowerBlowsALeafEvery0275SecondsAndGoesOnAfterAGap) {
    Open();
    ASSERT_TRUE(ToolReady(0));
    auto& blower = *M().carWashTool0;
    Line("press Tool");
    Over("Branch4", 0.1);
    // The first leaf goes as the wind reaches the branch, the next ones 0.275 s apart.
    ASSERT_TRUE(game->RunUntil([&] { return blower.co[4] != 0; }, 0.5));
    // Two full intervals fit into 0.6 s (0.55 s) and the third would end at 0.825 s, so the count
    // must be exactly 2.
    game->RunSeconds(0.6);
    EXPECT_EQ(blower.leavesblown[4], 2);
    Over("Stain1", 0.1);  // away from every branch
    // One second is longer than three intervals, so a blower that kept running away from the
    // branch would show up in the count.
    Line("wait 1");
    EXPECT_EQ(blower.leavesblown[4], 2) << "no blowing away from it";
    Line("release Tool");
    Line("press Tool");
    Over("Branch4", 0.1);
    // Together with the 0.1 s drag this is 0.4 s at most over the branch: enough for one interval
    // of 0.275 s, too short for two.
    game->RunSeconds(0.3);
    EXPECT_EQ(blower.leavesblown[4], 3) << "on from the third leaf";
    Line("release Tool");
    Line("wait 1");
    EXPECT_EQ(blower.leavesblown[4], 3) << "the wind stops with the finger";
    EXPECT_EQ(M().myStarRating, 0);
    Line("press Tool");  // still over the branch
    game->RunSeconds(0.4);
    EXPECT_EQ(blower.leavesblown[4], 4);
    EXPECT_EQ(M().myStarRating, 1) << "a bare branch slides away with its star";
    Line("release Tool");
    Transform& branch = game->Get("Branch4").transform();
    // The slide goes on after the finger is lifted. The extra frame and the lower bound of -820
    // then catch a branch that runs past its stop at -800.
    ASSERT_TRUE(game->RunUntil([&] { return branch.localPosition().x <= -800; }, 2));
    game->RunFrames(1);
    EXPECT_GT(branch.localPosition().x, -820) << "it stops there";
    Vec2 corners[4];
    game->Get("Branch4").GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_LT(corners[2].x, 0) << "out of sight";
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(game->Get("Branch4").transform().children()[i]->localPosition().x, -1500) << "leaf " << i;
}

// The finger stays down throughout, and the stars are read at each threshold: 1 and 2 for the
// first wheel, 3 for the second at half clean, then 3 + 1 + 1 = 5 when it is done.
TEST_F(WashTest, WheelsPayHalfCleanCleanAndABonusWithTheFourth) {
    Open();
    WashUpTo(7);
    Line("press Tool");
    Over("DirtWheel0");
    ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool7->WheelAlpha[0] < 150; }, 2));
    EXPECT_EQ(M().myStarRating, 1);
    ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool7->WheelDone[0]; }, 2));
    EXPECT_EQ(M().myStarRating, 2);
    Over("DirtWheel1");
    ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool7->WheelAlpha[1] < 150; }, 2));
    EXPECT_EQ(M().myStarRating, 3);
    ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool7->WheelDone[1]; }, 2));
    EXPECT_EQ(M().myStarRating, 5) << "the clean wheel and the bonus";
    EXPECT_FALSE(M().AllowMove) << "the wash is over";
}

TEST_F(WashTest, PlayAgainReplaysWithoutAnAdvertAndLeavingShowsOne) {
    struct Case {
        const char* button;
        const char* scene;
        bool advert;
    };
    for (const Case& c : {Case{"PlayAgain", "LoadGame", false}, Case{"Leave", "Mini", true}, Case{"Back", "Mini", true}}) {
        SCOPED_TRACE(c.button);
        // The fixture has already set up one game, so each case replaces it to start with a fresh
        // scene and reset advert counts. The last game is left for the fixture's own TearDown.
        TearDown();
        SetUp();
        Open(true);
        ASSERT_NE(M().adManager, nullptr);
        // Counted after opening, so only adverts shown by leaving enter the difference.
        const int shows = ads::GetStats().interstitialShows;
        if (std::string(c.button) != "Back") M().EndGroup->SetActive(true);  // as at the end of a wash
        Line(std::string("tap ") + c.button);
        // For PlayAgain this also proves that the first choice wins: Back would lead to Mini and
        // show an advert.
        Line("tap Back");  // a second tap is ignored
        ASSERT_TRUE(game->RunUntil([&] { return game->Scene() != "CarWash"; }, 1));
        EXPECT_EQ(game->Scene(), c.scene);
        EXPECT_EQ(ads::GetStats().interstitialShows - shows, c.advert ? 1 : 0);
        if (!c.advert) {
            EXPECT_EQ(game->Store().GetString("SceneName", ""), "CarWash");
        }
    }
}

}  // namespace
