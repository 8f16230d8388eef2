// The maze drop's rules on its real scenes: the multiplier and its meter, the prize and what it
// saves, the plunger's power and lock, the ways out, the adverts and the two variants.
#include <cmath>

#include "MazeFixture.h"
#include "Scenes/MazeBoard.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/l10n/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using game::MazeDrop;

namespace {

// Gives the x of the middle of a slot: the width from kLeft to kLaneInner is cut into five equal
// slots counted from 0 at the left, so slot 0 lies a tenth of the way across and slot 2 exactly
// halfway.
float SlotX(int slot) {
    using namespace game::maze_board;
    return kLeft + (kLaneInner - kLeft) / 5 * (static_cast<float>(slot) + 0.5f);
}

// Adds to the maze fixture the two ways these tests play a ball: DropInto skips the lane and the
// pegs to get a chosen slot, while PullAndLetGo works the knob through real pointer input.
class MazeDropTest : public MazeFixture {
protected:
    // Lets the ball fall into a slot from just above it, as if it had come through the pegs.
    void DropInto(int slot) {
        // GameStarted is true while the ball waits in the lane and false once it is over the
        // board, so it is cleared here to match where the ball is put.
        ball().GameStarted = false;
        // The waiting ball is kinematic and would hang where it is placed; only a dynamic body
        // falls.
        drop->_Ball->SetBodyType(RigidbodyType2D::Dynamic);
        // Starting 0.3 below the top of the slot walls keeps the ball between them, so it cannot
        // bounce into a neighbouring slot.
        drop->_Ball->SetPosition({SlotX(slot), game::maze_board::kSlotWallTop - 0.3f});
        drop->_Ball->SetVelocity({});
    }
    // A finger on the knob, moved by dy canvas units (the screen is the 1920 × 1080 canvas), lifted.
    // The game is held still for the lifting frame, so the launch speed can be read as given.
    float PullAndLetGo(float dy) {
        GameObject& knob = *Find("Knob");
        const Vec2 at = *ui::ScreenPointOf(knob);
        // Each pull uses a new finger number, so a second pull in the same test is not taken for
        // the first finger again.
        const int f = nextFinger++;
        Input::PointerDown(f, at);
        Frame();
        // The move is spread over ten frames, as a real drag would be: with dy = -100 the finger
        // is seen at -10, -20 and so on down to -100.
        for (int i = 1; i <= 10; ++i) {
            Input::PointerMove(f, at + Vec2{0, dy * static_cast<float>(i) / 10});
            Frame();
        }
        // At normal speed, gravity could act on the ball in the frame of the launch and the speed
        // read below would be lower than the one given. The scale must go back to 1 afterwards or
        // the ball never moves.
        Time::SetTimeScale(0);
        Input::PointerUp(f, at + Vec2{0, dy});
        Frame();
        const float v = drop->_Ball->velocity().y;
        Time::SetTimeScale(1);
        return v;
    }
    // An object that does not exist also counts as "hidden", so only "shown" proves that it is
    // there.
    std::string Shown(const char* name) {
        GameObject* g = Find(name);
        return g && ui::IsShown(*g) ? "shown" : "hidden";
    }
    float Pitch() { return drop->audioSource->pitch; }
};

TEST_F(MazeDropTest, BumperHitsRaiseTheMultiplierToTenOnTheEighth) {
    struct Case {
        int hits, multiplier;
        float meter;
    };
    // A hit adds one to the multiplier and an eighth to the meter: 7 hits give 8 and 0.875. The
    // eighth fills the meter and jumps from 8 straight to 10, and the rows with 9 and 12 hits
    // check that nothing grows after that.
    const Case cases[] = {{0, 1, 0}, {1, 2, 0.125f}, {7, 8, 0.875f}, {8, 10, 1}, {9, 10, 1}, {12, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hits << " hits");
        Open("MazeDrop");
        for (int i = 0; i < c.hits; ++i) drop->AddScore();
        EXPECT_EQ(drop->finalScore, c.multiplier);
        EXPECT_FLOAT_EQ(drop->myScore, c.meter);
        EXPECT_FLOAT_EQ(drop->AddPoints[0]->fillAmount, c.meter);
        EXPECT_EQ(drop->timesTxt->text(), "X" + std::to_string(c.multiplier));
        // Pitch and text size stop growing with the multiplier: 8, 9 and 12 hits all end at a
        // pitch of 1 + 0.15 × 8 = 2.2 and a scale of 0.6 + 0.05 × 8 = 1.
        const int counted = std::min(c.hits, 8);
        EXPECT_NEAR(Pitch(), 1 + 0.15f * static_cast<float>(counted), 1e-4);
        EXPECT_NEAR(drop->txtScale, 0.6f + 0.05f * static_cast<float>(counted), 1e-4);
        EXPECT_EQ(drop->AddPointsAnim[0]->currentState(), c.hits >= 8 ? "Mazewinner" : "Maze");
        const float tilt = drop->timesTxtRT->transform().localRotation();
        // Brings a rotation such as 355 back to -5, so that a tilt to either side can be held
        // against one range. The tilt may differ from hit to hit, so only its limits and its being
        // a whole number of degrees are checked.
        const float degrees = tilt > 180 ? tilt - 360 : tilt;
        EXPECT_GE(degrees, -7.f);
        EXPECT_LE(degrees, 6.f);
        EXPECT_EQ(degrees, std::round(degrees));
    }
}

TEST_F(MazeDropTest, ABumperContactCountsAndLaterHitsOnlyBounce) {
    struct Case {
        int hitsBefore, after;
        float pitchAfter;
    };
    // From no hits, one contact gives a multiplier of 2 and a pitch of 1.15. After eight hits both
    // are at their top, 10 and 2.2, and a contact must leave them there.
    for (const Case& c : {Case{0, 2, 1.15f}, Case{8, 10, 2.2f}}) {
        SCOPED_TRACE(testing::Message() << c.hitsBefore << " hits before");
        Open("MazeDrop");
        for (int i = 0; i < c.hitsBefore; ++i) drop->AddScore();
        // The ball falls straight onto the bumper among the pegs at (1, 0.45).
        ball().GameStarted = false;
        drop->_Ball->SetBodyType(RigidbodyType2D::Dynamic);
        drop->_Ball->SetPosition({1.0f, 1.2f});
        drop->_Ball->SetVelocity({});
        // The sound is part of the condition because in the second case the multiplier is 10
        // before the ball has touched anything, and the wait would end at once without a contact.
        ASSERT_TRUE(Until([&] { return drop->finalScore == c.after && ball().audioSource->isPlaying(); }, 1));
        EXPECT_NEAR(Pitch(), c.pitchAfter, 1e-4);
        EXPECT_EQ(drop->finalScore, c.after);
    }
}

TEST_F(MazeDropTest, TheSlotPaysItsStarsTimesTheMultiplierAndSpendsABall) {
    struct Case {
        int slot, hits, balls;
        const char* atLanding;
        int paid, ballsAfter;
    };
    // The stars paid are the slot's own value times the multiplier: slot 0 with 3 hits is 10 × 4 =
    // 40, slot 2 with 8 hits is 50 × 10 = 500. The ball count drops by one but never below 0, so
    // -5 is saved as 0.
    const Case cases[] = {
        {2, 0, 3, "50 x 1", 50, 2},  // no bumper, into "EndCollider3"
        {2, 8, 1, "50 x 10", 500, 0}, {0, 3, 2, "10 x 4", 40, 1},
        {3, 1, 0, "25 x 2", 50, 0},   // no ball left: the drop is still played, the count stays 0
        {4, 0, -5, "10 x 1", 10, 0},  // odd saved data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", " << c.hits << " hits");
        // Both saved values are set again for each case, since the drop before has changed them.
        PlayerPrefs::SetInt("Stars", 1000);
        PlayerPrefs::SetInt("MazeBalls", c.balls);
        Open("MazeDrop");
        for (int i = 0; i < c.hits; ++i) drop->AddScore();
        DropInto(c.slot);
        ASSERT_TRUE(RunUntilLanded(2));
        EXPECT_EQ(drop->WinTxt->text(), c.atLanding);
        // The fallback of 99 makes a missing entry fail, where a fallback of 0 would pass for the
        // cases that end with no balls.
        EXPECT_EQ(PlayerPrefs::GetInt("MazeBalls", 99), c.ballsAfter) << "saved at the landing";
        EXPECT_EQ(drop->BallsTxt->text(), "x" + std::to_string(c.ballsAfter));
        EXPECT_TRUE(drop->_Ball->isKinematic());
        EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 1000) << "paid when the burst has flown";
        ASSERT_TRUE(RunUntilFinished(12));
        EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 1000 + c.paid);
        EXPECT_EQ(drop->starTxt->text(), Localization::FormatInt(1000 + c.paid));
        // The label that read "50 x 10" at the landing now holds the product, 500.
        EXPECT_EQ(drop->WinTxt->text(), Localization::FormatInt(c.paid));
    }
}

TEST_F(MazeDropTest, ThePrizeStarGoesToTheMiddleAndBack) {
    Open("MazeDrop");
    RectTransform* star = drop->WinStars[1];
    // Read before the drop, while the star is still at rest; it is the place the star has to
    // return to.
    const Vec2 home = star->anchoredPosition();
    DropInto(1);
    ASSERT_TRUE(RunUntilLanded(2));
    ASSERT_TRUE(Until([&] { return drop->WinContainer->activeSelf(); }, 3));
    EXPECT_LT(Vec2::Distance(home, star->anchoredPosition()), 0.01f) << "back on its slot";
    // The flight took distance / 400 units a second.
    EXPECT_FALSE(drop->FinishContainer->activeSelf());
}

TEST_F(MazeDropTest, KnobPowerRunsFromSeventeenToFortyTwoAndAHalf) {
    struct Case {
        float dy;  // screen pixels, y up
        float low, high;
    };
    // The speed grows evenly with the pull, from 17 at rest to 42.5 at 100 units: a pull of 50
    // adds half of 25.5 and gives 29.75, inside the 29.5 to 30 band.
    const Case cases[] = {
        {+100, 17, 17.5f},  // pulled up past the rest line: no more than at rest
        {-50, 29.5f, 30},
        {-100, 42, 42.5f},
        {-300, 42, 42.5f},  // the spring stops at 100 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        Open("MazeDrop");
        const float v = PullAndLetGo(c.dy);
        EXPECT_GE(v, c.low);
        EXPECT_LE(v, c.high);
        EXPECT_TRUE(drop->mazeDrag->BallShot);
        EXPECT_EQ(Find("icon"), nullptr) << "the drag copy is gone";
        EXPECT_EQ(drop->mazeDrag->_Spring->transform().localScale().y, 1.f);
    }
}

TEST_F(MazeDropTest, PullingSqueezesTheSpringAndMovesOnlyTheCopy) {
    Open("MazeDrop");
    GameObject& knob = *Find("Knob");
    const Vec2 at = *ui::ScreenPointOf(knob);
    Input::PointerDown(1, at);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // The finger also strays 30 to the side, to show that the copy follows only the vertical
        // part of the drag.
        Input::PointerMove(1, at + Vec2{30, -10.f * static_cast<float>(i)});
        Frame();
    }
    GameObject* icon = Find("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->transform().localPosition().x, 144, 1e-3) << "straight down the spring's line";
    // The knob rests at -44, and the pull of 100 takes the copy down to -144.
    EXPECT_NEAR(icon->transform().localPosition().y, -144, 1e-3);
    EXPECT_NEAR(drop->mazeDrag->shotPower, -100, 1e-3);
    // A full pull takes 0.6 off the spring's height, from 1 to 0.4.
    EXPECT_NEAR(drop->mazeDrag->SpringSize, 0.4f, 1e-4);
    EXPECT_NEAR(drop->mazeDrag->_Spring->transform().localScale().y, 0.4f, 1e-4);
    // The knob stays in its place and only turns transparent while the copy is dragged; the checks
    // after the release expect it visible again at its rest height.
    EXPECT_EQ(knob.GetComponent<Image>()->color.a, 0.f);
    EXPECT_EQ(drop->mazeDrag->handAnim->currentState(), "handoff");
    Input::PointerUp(1, at + Vec2{30, -100});
    Frame();
    EXPECT_EQ(knob.GetComponent<Image>()->color.a, 1.f);
    EXPECT_EQ(knob.transform().localPosition().y, -44.f);
}

TEST_F(MazeDropTest, ADragAfterTheLaunchIsIgnoredUntilTheRestart) {
    // Two balls, so that one is left after this drop and the finish screen offers PlayAgain.
    PlayerPrefs::SetInt("MazeBalls", 2);
    Open("MazeDrop");
    PullAndLetGo(-60);
    ASSERT_TRUE(Until([&] { return !ball().GameStarted; }, 3));
    // The first pull of 60 launched at about 17 + 0.6 × 25.5 = 32.3, while a second launch with a
    // pull of 100 would give at least 42. A speed under 33 therefore shows that the second pull
    // did nothing.
    EXPECT_LT(PullAndLetGo(-100), 33.f) << "no second launch";
    EXPECT_EQ(Find("icon"), nullptr);
    // This ball really falls through the pegs, so it gets more time than the 12 seconds used after
    // DropInto.
    ASSERT_TRUE(RunUntilFinished(30));
    Tap("PlayAgain");
    EXPECT_FALSE(drop->mazeDrag->BallShot);
    EXPECT_TRUE(drop->_Ball->isKinematic());
    EXPECT_LT(Vec2::Distance(drop->_Ball->position(), game::maze_board::kBallStart), 1e-3);
    EXPECT_FALSE(ball().WallReset->activeSelf()) << "the lane is open again";
    EXPECT_TRUE(ball().GameStarted);
    EXPECT_EQ(drop->finalScore, 1);
    EXPECT_EQ(drop->timesTxt->text(), "X1");
    EXPECT_EQ(Pitch(), 1.f);
    EXPECT_FALSE(drop->FinishContainer->activeSelf());
    EXPECT_FALSE(drop->WinContainer->activeSelf());
    EXPECT_GE(PullAndLetGo(-100), 42.f) << "the knob is free again";
}

TEST_F(MazeDropTest, TheLaneClosesBehindTheBall) {
    Open("MazeDrop");
    EXPECT_FALSE(ball().WallReset->activeSelf());
    // 17 is the weakest launch the knob can give, and even that has to carry the ball out of the
    // lane.
    drop->ShootBall(17);
    ASSERT_TRUE(Until([&] { return !ball().GameStarted; }, 3));
    EXPECT_TRUE(ball().WallReset->activeSelf());
    EXPECT_LT(drop->_Ball->position().x, game::maze_board::kLaneInner) << "over the board by then";
}

TEST_F(MazeDropTest, BackKeyIsIgnoredWhileThePrizeRunsThenLeaves) {
    struct Case {
        const char* scene;
        const char* home;
    };
    for (const Case& c : {Case{"MazeDrop", "Menu"}, Case{"MiniMaze", "Mini"}}) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        DropInto(2);
        ASSERT_TRUE(RunUntilLanded(2));
        EXPECT_EQ(Shown("Back"), "hidden");
        Seconds(1);
        // The key is held for one whole frame so that the scene gets to see it pressed.
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
        // A change of scene would show within this second; the same press after the finish is
        // given just as long to leave.
        Seconds(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        ASSERT_TRUE(RunUntilFinished(12));
        EXPECT_EQ(Shown("Back"), "shown");
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
        ASSERT_TRUE(Until([&] { return SceneManager::ActiveSceneName() == c.home; }, 1));
    }
}

TEST_F(MazeDropTest, FinishButtonsFollowBallsAdvertsAndTheEvent) {
    struct Case {
        int balls;
        bool adverts;
        int event;
        std::array<bool, 4> shown;  // again, again after an advert, home, back to the event
    };
    // A ball left offers a plain replay, none left offers one for an advert if adverts are there.
    // An event number of 0 or more swaps the way home for the way back to the event.
    const Case cases[] = {
        {3, true, -1, {true, false, true, false}},
        {1, true, -1, {false, true, true, false}},  // the last ball was just spent
        {0, true, -1, {false, true, true, false}},
        {0, false, -1, {false, false, true, false}},  // no advert to offer: only the way out
        {2, false, 7, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.balls << " balls, adverts " << c.adverts << ", event " << c.event);
        // Each case starts from nothing, or the advert manager of an earlier row would still be
        // there in the rows without adverts. The pointer to it is cleared with the scenes, and the
        // screens the buttons lead to are registered anew as empty ones.
        SceneManager::Shutdown(true);
        ads::Reset();
        manager = nullptr;
        for (const char* t : {"Menu", "Mini", "Event"}) SceneManager::Register(t, [](Scene&) {});
        PlayerPrefs::SetInt("MazeBalls", c.balls);
        PlayerPrefs::SetInt("EventCar", c.event);
        if (c.adverts) WithAdManager();
        Open("MazeDrop");
        EXPECT_EQ(drop->BGImage->sprite == drop->BGEvent, c.event >= 0);
        EXPECT_EQ(drop->MenuCar->activeSelf(), c.event < 0);
        DropInto(1);
        ASSERT_TRUE(RunUntilFinished(12));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(drop->ButPlayAd[i]->activeSelf(), c.shown[i]) << i;
    }
}

TEST_F(MazeDropTest, RewardedReplayCostsNoBallAndNoAdvertIsShownOnLeaving) {
    PlayerPrefs::SetInt("MazeBalls", 0);
    PlayerPrefs::SetInt("Stars", 5);
    WithAdManager();
    // The banner is put up before the maze opens, so that its being hidden by the new screen can
    // be seen.
    manager->ShowAd("Banner");
    Frames(2);
    Open("MazeDrop");
    Frame();
    EXPECT_FALSE(ads::BannerOnScreen()) << "hidden when the screen starts";
    DropInto(0);
    ASSERT_TRUE(RunUntilFinished(12));
    Frames(2);
    EXPECT_TRUE(ads::BannerOnScreen()) << "shown at the end of the drop";
    Tap("PlayAfterAd");
    EXPECT_TRUE(drop->CheckReward);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Rewarded);
    // CheckReward stays set from the tap until the reward has been collected, so its clearing
    // marks the moment the new drop is ready.
    ASSERT_TRUE(Until([&] { return !drop->CheckReward; }, 7));
    EXPECT_FALSE(manager->GiveReward) << "collected";
    EXPECT_FALSE(drop->FinishContainer->activeSelf()) << "a new drop is ready";
    EXPECT_FALSE(drop->mazeDrag->BallShot);
    Frame();  // the ball is back in the lane
    EXPECT_LT(Vec2::Distance(drop->_Ball->position(), game::maze_board::kBallStart), 1e-3);
    DropInto(2);
    ASSERT_TRUE(RunUntilLanded(2));
    ASSERT_TRUE(RunUntilFinished(12));
    EXPECT_EQ(PlayerPrefs::GetInt("MazeBalls", 99), 0);
    // Both drops pay at a multiplier of 1, as no bumper was hit: 5 saved, 10 from slot 0 and 50
    // from slot 2 make 65.
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 5 + 10 + 50);
    // An interstitial has to be loaded and ready before leaving; otherwise a count of 0 shows
    // would prove nothing.
    ASSERT_TRUE(Until([&] { return manager->interstitialAd && manager->interstitialAd->CanShowAd(); }, 5));
    Tap("Home");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
    EXPECT_EQ(ads::GetStats().interstitialShows, 0) << "the maze drop shows no interstitial";
}

TEST_F(MazeDropTest, MiniVariantShowsTheSlotsAnimalAndSavesNothing) {
    PlayerPrefs::SetInt("Stars", 70);
    PlayerPrefs::SetInt("MazeBalls", 2);
    for (int slot : {0, 4}) {
        SCOPED_TRACE(slot);
        Open("MiniMaze");
        EXPECT_EQ(drop->timesTxt, nullptr) << "no multiplier label";
        // A hit must also work in this variant, where there is no label to write the multiplier
        // to.
        drop->AddScore();
        DropInto(slot);
        ASSERT_TRUE(RunUntilLanded(2));
        EXPECT_EQ(drop->mainImg->sprite, drop->animalSprites[slot]);
        // Two missing sprites would also compare equal, so the check above counts only if the slot
        // really has a picture.
        ASSERT_NE(drop->animalSprites[slot], nullptr);
        ASSERT_TRUE(Until([&] { return drop->WinContainer->activeSelf(); }, 3));
        EXPECT_EQ(drop->WinAnim->currentState(), "StarWinMini");
        ASSERT_TRUE(RunUntilFinished(12));
        EXPECT_EQ(Shown("PlayAgain"), "shown");
        Tap("PlayAgain");
        EXPECT_FALSE(drop->FinishContainer->activeSelf());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 70);
    // Two drops were played and the count is still 2: this variant spends no balls and pays no
    // stars.
    EXPECT_EQ(PlayerPrefs::GetInt("MazeBalls"), 2);
    Tap("Back");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Mini"; }, 1));
}

}  // namespace
