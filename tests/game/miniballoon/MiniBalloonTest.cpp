// The balloon pop mini-game: twenty balloons on the bonus round's rising, pops that pay nothing,
// the mini-game quest at the end whatever was popped, and the ways on (again with no advert,
// back to the hub with one).
#include <set>

#include "../../platform/ads/AdsFixture.h"
#include "Scenes/AdManagerTemplate.h"
#include "Scenes/MiniBalloonScene.h"
#include "Scripts/AdManager.h"
#include "Scripts/BalloonPopMini.h"
#include "platform/anim/Animator.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using game::BalloonPopMini;

namespace {

class MiniBalloonTest : public AdsFixture {
protected:
    // Points into the loaded scene and is fetched again by each Open. The manager below stays null
    // unless WithAdManager has run.
    BalloonPopMini* game = nullptr;
    game::AdManager* manager = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        // A fixed seed gives the same shuffle on each run, so the timings below do not vary.
        Random::InitState(11);
        // Empty scenes are enough for the two ways out, as the tests only look at which one
        // becomes active.
        for (const char* t : {"Mini", "LoadGame"}) SceneManager::Register(t, [](Scene&) {});
    }
    // Call this before Open, so the game finds the manager when it starts. It waits until both
    // adverts are loaded; otherwise leaving could find no interstitial ready to show.
    void WithAdManager() {
        Load("Init", [this](Scene& s) { manager = game::MakeAdManager(s).GetComponent<game::AdManager>(); });
        ASSERT_TRUE(Until([&] { return manager->interstitialAd && manager->rewardedAd; }, 5));
    }
    // A failed ASSERT in here returns only from Open and not from the test that called it.
    void Open() {
        game::RegisterMiniBalloonScene();
        SceneManager::LoadScene("MiniBalloon");
        Frame();
        Frame();
        GameObject* g = Find("BalloonPopMini");
        ASSERT_NE(g, nullptr);
        game = g->GetComponent<BalloonPopMini>();
        ASSERT_NE(game, nullptr);
    }
    // Gives up after 40 s of game time and returns false, so callers wrap it in an ASSERT.
    bool RunToEnd() {
        return Until([&] { return game->FinishBallon; }, 40);
    }
    float Alpha(RectTransform* r) { return r->gameObject().GetComponent<Image>()->color.a; }
};

TEST_F(MiniBalloonTest, TwentyBalloonsRiseInAShuffledOrderAndTheLastOneEndsTheGame) {
    Open();
    // Twenty different numbers with 19 as the highest make up the indexes 0 to 19, so each balloon
    // is released exactly once.
    std::set<int> order(game->BalloonNum.begin(), game->BalloonNum.end());
    EXPECT_EQ(order.size(), 20u);
    EXPECT_EQ(*order.rbegin(), 19);
    ASSERT_EQ(game->Balloon.size(), 20u);
    EXPECT_FALSE(game->finalButs->activeSelf());
    // All twenty are out after 19 releases of 36 steps.
    ASSERT_TRUE(Until([&] { return game->MoveBalloon == 20; }, 19 * 36 * 0.02 + 0.2));
    // 19 releases of 36 steps at 0.02 s take 13.68 s, and the wait allowed 0.2 s more. The last
    // balloon has only just set off by then, so the game must not be over.
    EXPECT_FALSE(game->FinishBallon);
    ASSERT_TRUE(RunToEnd());
    // BalloonNum gives the order of release, so its entry 19 is the last balloon to start,
    // whatever its index in Balloon.
    RectTransform* last = game->Balloon[game->BalloonNum[19]];
    EXPECT_GT(last->transform().position().y, Screen::height() + 300.f);
    // The end swaps the buttons: the panel's come up and the back button goes.
    EXPECT_TRUE(game->finalButs->activeSelf());
    EXPECT_FALSE(game->backBut->activeSelf());
}

TEST_F(MiniBalloonTest, TheEndCompletesTheMiniGameQuestEvenWithNothingPopped) {
    struct Case {
        std::string stored, after;
    };
    // The 5 among the first three numbers marks the mini-game quest, and its progress stands three
    // places later. In the first case it is in place 1, so place 4 goes from 0 to 1. In the
    // second, the leading zero of "01" would be lost if the value were parsed and written back.
    const Case cases[] = {
        {"5,3,11,0,0,0,0,0,0", "5,3,11,1,0,0,0,0,0"},    // running: done now
        {"3,5,11,0,01,0,0,0,0", "3,5,11,0,01,0,0,0,0"},  // already at its target: untouched
        {"3,4,11,0,0,0,0,0,0", "3,4,11,0,0,0,0,0,0"},    // no mini-game quest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("QuestType", c.stored);
        // Opened again for each case, after the quest is stored, which also renews the game
        // pointer.
        Open();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(PlayerPrefs::GetString("QuestType", ""), c.after);
    }
}

TEST_F(MiniBalloonTest, APopPaysNothingAndItsStarsBurstAndFadeWhereTheyAre) {
    PlayerPrefs::SetInt("Stars", 40);
    Open();
    ASSERT_TRUE(Until([&] { return game->Balloon[game->BalloonNum[0]]->anchoredPosition().y > 500; }, 5));
    // The wait above lets the first balloon rise past 500, so that there is something on the
    // screen to tap.
    const int id = game->BalloonNum[0];
    // Kept from before the tap, as the stars are measured from where the balloon was popped.
    const Vec3 at = game->Balloon[id]->transform().position();
    Tap("Balloon" + std::to_string(id));
    EXPECT_FALSE(game->BalloonAvailable[id]);
    EXPECT_EQ(game->animBalloon[id]->currentState(), "bPop");
    // One pop uses the three star icons 0 to 2, which leaves the next free index at 3.
    EXPECT_EQ(game->iconID, 3);
    Seconds(0.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Alpha(game->starIcon[i]), 0.f);
        // Burst out by at most 150 a side from the balloon, no flight anywhere else.
        const Vec3 p = game->starIcon[i]->transform().position();
        // The limit is 151 and not 150, to leave room for rounding.
        EXPECT_LE(std::abs(p.x - at.x), 151.f);
        EXPECT_LE(std::abs(p.y - at.y), 151.f);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 40);
    EXPECT_EQ(Find("StarText"), nullptr) << "no counter";
}

TEST_F(MiniBalloonTest, BalloonsStillInViewPopAfterTheEndAndChangeNothingElse) {
    PlayerPrefs::SetString("QuestType", "5,3,11,0,0,0,0,0,0");
    Open();
    ASSERT_TRUE(RunToEnd());
    // The slowest may still be on its way up.
    int inView = -1;
    // Takes the first balloon whose centre is still below the top of the screen.
    for (int i = 0; i < 20 && inView < 0; ++i)
        if (game->Balloon[i]->transform().position().y < Screen::height()) inView = i;
    // If all have left the view, the last one released stands in, so the test still has a balloon
    // to pop.
    if (inView < 0) inView = game->BalloonNum[19];
    game->PopBalloon(inView);
    EXPECT_FALSE(game->BalloonAvailable[inView]);
    EXPECT_EQ(game->animBalloon[inView]->currentState(), "bPop");
    Seconds(1);
    // The end has already set the progress to 1, so a late pop that counted again would change it.
    EXPECT_EQ(PlayerPrefs::GetString("QuestType", ""), "5,3,11,1,0,0,0,0,0") << "counted once";
    EXPECT_TRUE(game->finalButs->activeSelf());
}

TEST_F(MiniBalloonTest, PlayAgainSkipsTheAdvertLeavingShowsIt) {
    struct Case {
        const char* button;  // empty: the back key
        const char* loaded;
        bool interstitial;
    };
    const Case cases[] = {{"PlayAgain", "LoadGame", false}, {"Leave", "Mini", true}, {"", "Mini", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The cases share one fixture, so scenes and advert counts are cleared for each. The two
        // empty scenes are then registered again before anything can load them.
        SceneManager::Shutdown(true);
        ads::Reset();
        for (const char* t : {"Mini", "LoadGame"}) SceneManager::Register(t, [](Scene&) {});
        // "Game" is a marker: only PlayAgain may replace it, with the scene the loading screen has
        // to come back to.
        PlayerPrefs::SetString("SceneName", "Game");
        WithAdManager();
        Open();
        // PlayAgain and Leave belong to the finish panel, so the game is played out first. The
        // back key works in the middle of a game.
        if (*c.button) {
            ASSERT_TRUE(RunToEnd());
            Frames(2);
            EXPECT_TRUE(ads::BannerOnScreen());
            Tap(c.button);
        } else {
            // The key stays down for one whole frame, so that the game's update sees the press.
            Input::KeyDown(Key::Escape);
            Frame();
            Input::KeyUp(Key::Escape);
        }
        // Comparing the two truth values checks both directions: an advert on a replay fails, and
        // so does a missing one on leaving.
        EXPECT_EQ(ads::OpenAdKind() == ads::AdKind::Interstitial, c.interstitial);
        ASSERT_TRUE(Until([&] { return SceneManager::ActiveSceneName() == c.loaded; }, 1));
        // Of the three cases only PlayAgain starts with P, so the first letter is enough to choose
        // the expected name.
        EXPECT_EQ(PlayerPrefs::GetString("SceneName", ""),
                  *c.button && c.button[0] == 'P' ? "MiniBalloon" : "Game");
    }
}

TEST_F(MiniBalloonTest, WithoutAdvertsNothingIsShown) {
    Open();
    // WithAdManager was not called here, so the game has to run to its end and leave for the hub
    // with a null manager.
    EXPECT_EQ(game->adManager, nullptr);
    ASSERT_TRUE(RunToEnd());
    Frames(2);
    EXPECT_FALSE(ads::BannerOnScreen());
    Tap("Leave");
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Mini"; }, 1));
}

}  // namespace
