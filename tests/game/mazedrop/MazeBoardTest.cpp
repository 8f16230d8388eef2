// The maze board itself: every launch the plunger can give reaches a slot in good time, with no
// help from the nudge; and a ball that does come to rest off the slots is nudged free.
#include <cmath>

#include "MazeFixture.h"
#include "Scenes/MazeBoard.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"

using namespace platform;

namespace {

class MazeBoardTest : public MazeFixture {};

TEST_F(MazeBoardTest, EveryLaunchPowerEndsInASlotWithinTwentySeconds) {
    // The plunger gives 17 … 42.5; each seed jitters the table's powers by up to a quarter.
    int landings[game::MazeDrop::kSlots] = {};
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Random::InitState(seed);
        for (float base = 17; base <= 42.5f; base += 0.5f) {
            const float power = std::min(42.5f, base + Random::Range(0.f, 0.25f));
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", power " << power);
            Open("MiniMaze");
            drop->ShootBall(power);
            ASSERT_TRUE(RunUntilLanded(20))
                << "ball at " << drop->_Ball->position().x << ", " << drop->_Ball->position().y;
            EXPECT_EQ(ball().nudges(), 0) << "the board held the ball";
            EXPECT_FALSE(ball().GameStarted) << "the lane closed behind it";
            const float x = drop->_Ball->position().x;
            const int slot = static_cast<int>((x - game::maze_board::kLeft) /
                                              ((game::maze_board::kLaneInner - game::maze_board::kLeft) / 5));
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, game::MazeDrop::kSlots);
            ++landings[slot];
        }
    }
    // Not a rule, but a board worth playing: every slot is reached by some launch.
    for (int s = 0; s < game::MazeDrop::kSlots; ++s) EXPECT_GT(landings[s], 0) << "slot " << s;
}

TEST_F(MazeBoardTest, ABallRestingOffTheSlotsIsNudgedFreeAfterFiveSeconds) {
    Open("MiniMaze");
    // A ledge that should not be there, right under the ball's path on the board.
    GameObject& ledge = SceneManager::ActiveScene().CreateObject("Ledge");
    ledge.transform().SetPosition({-1.5f, 2.2f, 0});
    ledge.AddComponent<BoxCollider2D>(Vec2{1.2f, 0.1f});
    ball().GameStarted = false;
    drop->_Ball->SetPosition({-1.5f, 2.6f});
    drop->_Ball->SetBodyType(RigidbodyType2D::Dynamic);
    drop->_Ball->SetVelocity({});
    Seconds(4.5);
    EXPECT_EQ(ball().nudges(), 0);
    EXPECT_NEAR(drop->_Ball->position().x, -1.5f, 0.05f) << "resting on the ledge";
    ASSERT_TRUE(Until([&] { return ball().nudges() > 0; }, 1));
    ASSERT_TRUE(RunUntilLanded(20));
}

}  // namespace
