// The claw both machines share: the start wait, steering and its edges, one grab a turn, two
// prizes touched at once, the rise, the finish and its quest, the ways out, and a heap that every
// claw position reaches.
#include <cmath>
#include <string>
#include <vector>

#include "ClawFixture.h"
#include "Scripts/ClawPrize.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Button.h"

using namespace platform;
using clawtest::ClawTest;

namespace {

// Plays claw turns in a simulated game and checks the machine's flags, position, saved quest
// string and scene changes. A test usually builds a game with MakeGame, writes the store before
// Open loads the scene, and waits for GameStarted, since steering has no effect before it. A turn
// then runs from the grab through GoingDown and GoingUp to presented(), when the prize is shown.
// Behaviour that differs between the two machines sits in case tables, while the two-ball test
// registers a small scene of its own to control the contact.
const char* const kScenes[] = {"MiniClawMachine", "PrizeClaw"};

// The true lets Find return inactive objects as well, so a hidden object is judged by IsShown. A
// name that isn't in the scene also gives false, so a false result doesn't tell hidden from
// absent.
bool Shown(platform::testing::Harness& game, const std::string& name) {
    GameObject* g = game.Find(name, true);
    return g && platform::testing::IsShown(*g);
}

TEST_F(ClawTest, SteeringHeldThroughTheStartWaitMovesTheClawWhenItEnds) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        MakeGame(1);
        game::ClawMachine& m = Open(scene);
        Game().Press("Right");
        // The wait must still be running after 1.8 s and be over within the next 0.5 s. The button
        // stays held across both, which is what the test is about.
        Game().RunSeconds(1.8);
        EXPECT_FALSE(m.GameStarted);
        EXPECT_FLOAT_EQ(m.clawX(), 0);
        EXPECT_FALSE(m.audioGrabber->isPlaying());
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 0.5));
        EXPECT_TRUE(m.audioGrabber->isPlaying()) << "the motor starts with the wait's end";
        RunSteps(10);
        // Ten steps of 3 units make 30. The 3.1 allows one step more or less, as the claw may
        // already have moved once when RunUntil returns.
        EXPECT_NEAR(m.clawX(), 30, 3.1) << "3 case units a step";
        Game().Release("Right");
        EXPECT_FALSE(m.audioGrabber->isPlaying());
        const float x = m.clawX();
        RunSteps(5);
        EXPECT_NEAR(m.clawX(), x, 3.1) << "stops within a step of the release";
    }
}

TEST_F(ClawTest, EdgesStopTheClawAndTheOtherButtonBringsItBack) {
    struct Case {
        const char* hold;
        const char* back;
        float sign;
    };
    // The sign turns both directions into one check: at the left edge clawX is negative, and times
    // -1 it becomes a positive distance that compares with kEdge just as on the right.
    for (const Case c : {Case{"Left", "Right", -1}, Case{"Right", "Left", 1}}) {
        SCOPED_TRACE(c.hold);
        MakeGame(1);
        game::ClawMachine& m = Open("MiniClawMachine");
        Game().Press(c.hold);
        Game().RunSeconds(6);  // far longer than the 1.4 s to the edge
        const float out = c.sign * m.clawX();
        EXPECT_GT(out, game::ClawMachine::kEdge);
        // The claw may pass the edge by the step that crosses it, 3 units, and the extra 0.01 is
        // room for float rounding.
        EXPECT_LE(out, game::ClawMachine::kEdge + 3.01f) << "one step's overshoot at most";
        Game().Release(c.hold);
        Game().Press(c.back);
        Game().RunSeconds(0.5);
        // Proves the claw isn't stuck past the edge. Coming back more than 50 units at 3 a step
        // takes at least 17 steps.
        EXPECT_LT(c.sign * m.clawX(), game::ClawMachine::kEdge - 50);
    }
}

TEST_F(ClawTest, HoldingBothSteeringButtonsAndLiftingOneSteersTheOtherWay) {
    game::ClawMachine& m = Open("MiniClawMachine");
    ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
    Game().Press("Left");
    Game().Press("Right");
    // Moveing is -1 for left, 1 for right and 0 for neither. The later press wins, and lifting it
    // must fall back to the button still held instead of stopping the claw.
    EXPECT_EQ(m.Moveing, 1);
    Game().Release("Right");
    EXPECT_EQ(m.Moveing, -1) << "the left finger is still down";
    Game().Release("Left");
    EXPECT_EQ(m.Moveing, 0);
}

TEST_F(ClawTest, OneGrabATurnAndTheFinishCountsItsQuest) {
    struct Case {
        const char* scene;
        std::string questAfter;  // quest kinds 7 and 8 in slots 0 and 1
        bool countedAtTheTop;    // before the 1 s wait, or after it
        bool backShownAtFinish;
    };
    const Case cases[] = {
        {"MiniClawMachine", "7,8,11,1,0,0,0,0,0", false, false},
        {"PrizeClaw", "7,8,11,0,1,0,0,0,0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        MakeGame(1);
        // The first three entries are quest kinds and the following ones their counts. The mini
        // machine raises entry 3, for kind 7 in slot 0, and the prize machine entry 4, for kind 8
        // in slot 1.
        Store().SetString("QuestType", "7,8,11,0,0,0,0,0,0");
        Store().SetInt("Coins", 1);
        game::ClawMachine& m = Open(c.scene);
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
        Game().Tap("Grab");
        EXPECT_TRUE(m.GoingDown);
        for (Button* b : m.GameButs) EXPECT_FALSE(b->interactable);
        // Called directly, because the game buttons have just been switched off and a tap would
        // test the button instead of the method's own guard.
        m.GoGrab();  // a second press
        Game().Press("Left");
        // At 3 units a step, 20 steps of working steering would carry the claw 60 units, so an x
        // still at 0 leaves no doubt.
        RunSteps(20);
        Game().Release("Left");
        EXPECT_FLOAT_EQ(m.clawX(), 0) << "no steering after the grab";

        ASSERT_TRUE(Game().RunUntil([&] { return m.GoingUp; }, 20));
        ASSERT_TRUE(Game().RunUntil([&] { return !m.FinalMovement; }, 10));
        EXPECT_NEAR(m.clawY(), game::ClawMachine::kTopY, 3.01f);
        // Comparing the match with the flag checks both ways: the prize machine must have counted
        // by the time the claw is at the top, and the mini machine must not have counted yet.
        EXPECT_EQ(Store().GetString("QuestType", "") == c.questAfter, c.countedAtTheTop);
        // Just over the 1 s wait between the top and the shown prize. After it both machines must
        // have counted, and exactly once.
        ASSERT_TRUE(Game().RunUntil([&] { return m.presented(); }, 1.1));
        EXPECT_EQ(Store().GetString("QuestType", ""), c.questAfter);
        EXPECT_TRUE(Shown(Game(), "Leave"));
        EXPECT_FALSE(Shown(Game(), "Grab"));
        EXPECT_EQ(Shown(Game(), "Back"), c.backShownAtFinish);
        EXPECT_EQ(m.PrizesTransform[m.PrizeID]->parent(), m.FinishBackDrop) << "the won prize is shown big";
    }
}

TEST_F(ClawTest, LeavingDuringTheRiseCountsNoQuest) {
    struct Case {
        const char* scene;
        const char* backTo;
    };
    for (const Case c : {Case{"MiniClawMachine", "Mini"}, Case{"PrizeClaw", "Menu"}}) {
        SCOPED_TRACE(c.scene);
        MakeGame(1);
        Store().SetString("QuestType", "7,8,11,0,0,0,0,0,0");
        game::ClawMachine& m = Open(c.scene);
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
        Game().Tap("Grab");
        // Close to the top, where the rise would end within the 0.2 s of leaving.
        ASSERT_TRUE(Game().RunUntil([&] { return m.GoingUp && m.clawY() > game::ClawMachine::kTopY - 12; }, 20));
        Game().Tap("Back");
        // Waiting for the new scene lets the whole leaving time pass, so a quest counted late by
        // the rise would still show in the check below.
        ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == c.backTo; }, 1));
        EXPECT_EQ(Store().GetString("QuestType", ""), "7,8,11,0,0,0,0,0,0");
    }
}

TEST_F(ClawTest, ReplaysGoThroughTheLoadingScreenWithoutAnAdvert) {
    struct Case {
        const char* scene;
        const char* button;
        const char* lands;  // the scene reached
        bool interstitial;
    };
    const Case cases[] = {
        {"MiniClawMachine", "PlayAgain", "MiniClawMachine", false},
        {"MiniClawMachine", "Leave", "Mini", true},
        {"PrizeClaw", "Leave", "Menu", false},
        {"PrizeClaw", "Trucks", "SelectTruck", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        // The advert counters outlive a single game, so they are cleared for each case. Otherwise
        // the count at the end would include interstitials from earlier rows.
        ads::Reset();
        MakeGame(1);
        game::ClawMachine& m = OpenWithAdverts(c.scene);
        ASSERT_NE(m.adManager, nullptr);
        ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
        Game().Tap("Grab");
        ASSERT_TRUE(Game().RunUntil([&] { return m.presented(); }, 20));
        Game().Tap(c.button);
        EXPECT_EQ(ads::OpenAdKind() == ads::AdKind::Interstitial, c.interstitial);
        // Compared as std::string, since two const char pointers would compare addresses and not
        // text.
        if (std::string(c.lands) == "MiniClawMachine") {
            // A replay starts and ends in the same scene, so the wait for c.lands would succeed at
            // once without having left. Seeing LoadGame first proves that the scene really was
            // reloaded.
            ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == "LoadGame"; }, 1));
            EXPECT_EQ(Store().GetString("SceneName", ""), "MiniClawMachine");
        }
        ASSERT_TRUE(Game().RunUntil([&] { return Game().Scene() == c.lands; }, 3));
        EXPECT_EQ(ads::GetStats().interstitialShows, c.interstitial ? 1 : 0);
    }
}

TEST_F(ClawTest, BackKeyLeavesForItsScene) {
    struct Case {
        const char* scene;
        const char* backTo;
    };
    for (const Case c : {Case{"MiniClawMachine", "Mini"}, Case{"PrizeClaw", "Menu"}}) {
        SCOPED_TRACE(c.scene);
        MakeGame(1);
        Open(c.scene);
        // Pressed straight after opening, so leaving has to work during the start wait too.
        Game().Back();
        EXPECT_TRUE(Game().RunUntil([&] { return Game().Scene() == c.backTo; }, 1));
    }
}

// Two balls side by side, floating, and the claw coming down on the gap between them: both touch
// the claw in the same physics step.
void BuildPair(Scene& scene) {
    GameObject& controller = scene.CreateObject("ClawManager");
    auto& m = controller.AddComponent<game::ClawManager>();
    GameObject& root = scene.CreateObject("ClawCase");
    root.transform().SetLocalScale({0.01f, 0.01f, 1});
    GameObject& claw = scene.CreateObject("Claw", &root);
    claw.transform().SetLocalPosition({0, 600, 0});
    claw.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    GameObject& tip = scene.CreateObject("ClawTip", &claw);
    tip.SetTag("Claw");
    tip.transform().SetLocalPosition({0, 10, 0});
    // The tip is 100 wide and centred, so it spans -50 to 50. The balls below have radius 50 at
    // -55 and 55, leaving a gap of 10 between them, so the tip overlaps both by 45 and meets them
    // at the same height. Moving one ball or the tip alone breaks the tie the test needs.
    tip.AddComponent<BoxCollider2D>(Vec2{100, 30});
    m.Grabber = &claw.transform();
    for (int i = 0; i < 2; ++i) {
        GameObject& ball = scene.CreateObject("Prize" + std::to_string(i), &root);
        ball.transform().SetLocalPosition({i == 0 ? -55.f : 55.f, 400, 0});
        // Without gravity the balls stay at height 400 through the start wait, until the claw
        // comes down on them.
        ball.AddComponent<Rigidbody2D>().SetGravityScale(0);
        ball.AddComponent<CircleCollider2D>(50.f);
        // The number given to the prize must equal its index in PrizesTransform, because the test
        // looks the taken ball up with PrizeID.
        ball.AddComponent<game::ClawPrize>(m, i);
        m.PrizesTransform.push_back(&ball.transform());
    }
}

TEST_F(ClawTest, TwoPrizesTouchedInOneStepTakeOnlyTheFirst) {
    SceneManager::Register("ClawPair", BuildPair);
    game::ClawMachine& m = Open("ClawPair");
    ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
    // This scene has no buttons, so the grab is called on the machine itself.
    m.GoGrab();
    ASSERT_TRUE(Game().RunUntil([&] { return !m.GoingDown; }, 5));
    // A few more frames give the second touch the chance to take effect before the result is read.
    Game().RunFrames(3);
    // Gives the ball that wasn't taken: 1 for PrizeID 0, and 0 for PrizeID 1. The test doesn't
    // demand which of the two wins, since that depends on the order in which the contacts are
    // reported.
    const int other = 1 - m.PrizeID;
    EXPECT_EQ(m.PrizesTransform[m.PrizeID]->parent(), m.Grabber);
    // The taken ball loses its body and rides along as a child of the claw. The other must keep
    // its body, or it would hang in the case outside the physics.
    EXPECT_EQ(m.PrizesTransform[m.PrizeID]->gameObject().GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_NE(m.PrizesTransform[other]->parent(), m.Grabber);
    EXPECT_NE(m.PrizesTransform[other]->gameObject().GetComponent<Rigidbody2D>(), nullptr)
        << "the second touch found the claw full";
}

// Wherever the child stops the claw, the heap is under it.
TEST_F(ClawTest, AGrabFromEveryClawPositionTakesAPrize) {
    for (const char* scene : kScenes)
        for (uint32_t seed : {1u, 2u, 3u})
            for (int x = -200; x <= 200; x += 25) {
                SCOPED_TRACE(std::string(scene) + " seed " + std::to_string(seed) + " x " + std::to_string(x));
                MakeGame(seed);
                Store().SetInt("Coins", 1);
                game::ClawMachine& m = Open(scene);
                ASSERT_TRUE(Game().RunUntil([&] { return m.GameStarted; }, 3));
                const Vec3 p = m.Grabber->localPosition();
                // The claw is placed directly instead of steered, which hits each x exactly.
                // Height and depth stay as they were.
                m.Grabber->SetLocalPosition({static_cast<float>(x), p.y, p.z});
                Game().Tap("Grab");
                // Either a held prize or the shown finish ends the wait, and a case with neither
                // within 20 s fails.
                EXPECT_TRUE(Game().RunUntil([&] { return Holding(m) || m.presented(); }, 20));
            }
}

}  // namespace
