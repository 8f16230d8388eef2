// The balloon pop bonus round after a race: releases, popping and stars, the end of the round with
// the balloon quest, the next-step buttons, the rewarded advert and the ways out.
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "../../platform/ads/AdsFixture.h"
#include "Scenes/AdManagerTemplate.h"
#include "Scenes/BalloonScene.h"
#include "Scripts/AdManager.h"
#include "Scripts/BalloonPop.h"
#include "platform/anim/Animator.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using game::AdManager;
using game::BalloonPop;

namespace {

const char* kTargets[] = {"Menu", "SelectTruck", "PrizeClaw", "MazeDrop", "Event"};

class BalloonTest : public AdsFixture {
protected:
    BalloonPop* pop = nullptr;
    AdManager* manager = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        Random::InitState(7);
        for (const char* t : kTargets) SceneManager::Register(t, [](Scene&) {});
    }

    // The advert manager as the start-up scene leaves it: initialised, adverts ready.
    void WithAdManager() {
        Load("Init", [this](Scene& s) { manager = game::MakeAdManager(s).GetComponent<AdManager>(); });
        ASSERT_TRUE(Until([&] { return manager->interstitialAd && manager->rewardedAd; }, 5));
    }
    void StartRound() {
        game::RegisterBalloonScene();
        SceneManager::LoadScene("Balloon");
        Frame();  // loaded at the end of this frame
        Frame();  // started
        GameObject* g = Find("BalloonPop");
        ASSERT_NE(g, nullptr);
        pop = g->GetComponent<BalloonPop>();
        ASSERT_NE(pop, nullptr);
    }
    bool RunToEnd() {
        return Until([&] { return pop->FinishBallon; }, 30);
    }
    // Taps each balloon once it is on screen and no other balloon covers it, until all are popped.
    bool PopAllByTapping() {
        return Until(
            [&] {
                bool all = true;
                for (int i = 0; i < BalloonPop::kBalloons; ++i) {
                    if (!pop->BalloonAvailable[i]) continue;
                    all = false;
                    GameObject& b = pop->Balloon[i]->gameObject();
                    auto p = ui::ScreenPointOf(b);
                    if (p && p->y > 50 && p->y < Screen::height() - 50 && ui::WouldReach(b, *p)) {
                        Tap("Balloon" + std::to_string(i));
                        return false;
                    }
                }
                return all;
            },
            30);
    }
    // A new run: no scenes, no advert manager, a fresh ads service.
    void Fresh() {
        SceneManager::Shutdown(true);
        ads::Reset();
        manager = nullptr;
        for (const char* t : kTargets) SceneManager::Register(t, [](Scene&) {});
    }
    std::string Quests() { return PlayerPrefs::GetString("QuestType", "(none)"); }
    bool ShownObj(GameObject* g) { return g && ui::IsShown(*g); }
    float Alpha(RectTransform* r) { return r->gameObject().GetComponent<Image>()->color.a; }
};

TEST_F(BalloonTest, BalloonsAreReleasedEveryThirtySixSteps) {
    StartRound();
    // Rise order and speeds: a shuffle of 0 … 9, speeds 5 … 10.
    std::set<int> order(pop->BalloonNum.begin(), pop->BalloonNum.end());
    EXPECT_EQ(order.size(), 10u);
    for (float s : pop->BalloonSpeed) {
        EXPECT_GE(s, 5.f);
        EXPECT_LE(s, 10.f);
    }
    auto y = [&](int riseIndex) { return pop->Balloon[pop->BalloonNum[riseIndex]]->anchoredPosition().y; };
    // Steps so far, as the first balloon has counted them (a frame runs one step at most).
    auto steps = [&] { return static_cast<int>(std::lround(y(0) / pop->BalloonSpeed[0])); };
    ASSERT_TRUE(Until([&] { return steps() >= 35; }, 2));
    ASSERT_EQ(steps(), 35);
    EXPECT_EQ(y(1), 0.f);
    ASSERT_TRUE(Until([&] { return steps() >= 36; }, 1));
    EXPECT_NEAR(y(1), pop->BalloonSpeed[1], 1e-3) << "the second balloon starts on step 36";
    EXPECT_EQ(y(2), 0.f);
    ASSERT_TRUE(Until([&] { return steps() >= 72; }, 2));
    EXPECT_NEAR(y(2), pop->BalloonSpeed[2], 1e-3);
    EXPECT_EQ(pop->MoveBalloon, 3);
    for (RectTransform* b : pop->Balloon) {
        EXPECT_GE(b->anchoredPosition().x, -800.f);
        EXPECT_LE(b->anchoredPosition().x, 800.f);
    }
}

TEST_F(BalloonTest, RoundWithNothingPoppedStillEndsAndWritesTheBalloonQuest) {
    struct Case {
        std::string stored, after;
    };
    // Leading zeros show whether the record was written again (with 0 added) or left alone.
    const Case cases[] = {
        {"0,3,11,0,0,05,0,0,0", "0,3,11,0,0,5,0,0,0"},      // running: written with 0 added
        {"0,3,11,0,0,050,0,0,0", "0,3,11,0,0,050,0,0,0"},   // at its target: untouched
        {"0,3,4,0,0,05,0,0,0", "0,3,4,0,0,05,0,0,0"},       // no balloon quest: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("QuestType", c.stored);
        StartRound();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(pop->popcounter, 0);
        EXPECT_EQ(Quests(), c.after);
        RectTransform* last = pop->Balloon[pop->BalloonNum[9]];
        EXPECT_GT(last->transform().position().y, Screen::height() + 300.f);
    }
}

TEST_F(BalloonTest, PoppingAllTenPaysThirtyStarsAndAddsTenToTheQuest) {
    PlayerPrefs::SetInt("Stars", 100);
    PlayerPrefs::SetString("QuestType", "0,3,11,0,0,45,0,0,0");
    StartRound();
    ASSERT_TRUE(PopAllByTapping());
    EXPECT_EQ(pop->Stars, 130);
    EXPECT_EQ(ui::TextOf(*Find("StarText")).value_or(""), "130");
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 100) << "stars are saved only when the screen is left";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Quests(), "0,3,11,0,0,55,0,0,0");
    Frames(60);
    Tap("Menu");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 130);
}

TEST_F(BalloonTest, APopSendsThreeStarsToTheCounter) {
    StartRound();
    ASSERT_TRUE(Until([&] { return pop->Balloon[pop->BalloonNum[0]]->anchoredPosition().y > 400; }, 5));
    const int id = pop->BalloonNum[0];
    pop->PopBalloon(id);
    pop->PopBalloon(id);  // already popped: nothing
    EXPECT_EQ(pop->Stars, 3);
    EXPECT_EQ(pop->popcounter, 1);
    EXPECT_EQ(pop->iconID, 3);
    EXPECT_EQ(pop->animBalloon[id]->currentState(), "bPop");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(pop->starIcon[i]), 1.f);
    EXPECT_EQ(Alpha(pop->starIcon[3]), 0.f);
    Seconds(1.1);
    const Vec2 goal = pop->starTarget->transform().localPosition().xy() - Vec2{0, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Alpha(pop->starIcon[i]), 0.f);
        EXPECT_LT(Vec2::Distance(pop->starIcon[i]->transform().localPosition().xy(), goal), 40.f);
    }
    EXPECT_EQ(pop->Stars, 3) << "the flight pays nothing more";
}

TEST_F(BalloonTest, StarIconsAreUsedInTurnAndWrap) {
    StartRound();
    for (int i = 0; i < 5; ++i) pop->PopBalloon(i);
    EXPECT_EQ(pop->iconID, 15 % BalloonPop::kStarIcons);
    EXPECT_EQ(pop->Stars, 15);
}

TEST_F(BalloonTest, AHugeSavedBalanceNeverWraps) {
    struct Case {
        const char* payment;
        bool advert;
    };
    for (const Case& c : {Case{"a pop", false}, Case{"the advert's reward", true}}) {
        SCOPED_TRACE(c.payment);
        Fresh();
        PlayerPrefs::SetInt("Stars", INT_MAX - 1);
        if (c.advert) WithAdManager();
        StartRound();
        if (c.advert) {
            pop->WatchAd();
            ASSERT_TRUE(Until([&] { return !pop->CheckReward; }, 7));
        } else {
            pop->PopBalloon(0);
        }
        EXPECT_EQ(pop->Stars, INT_MAX);
        pop->GoToScene("Menu");
        EXPECT_EQ(PlayerPrefs::GetInt("Stars"), INT_MAX);
    }
}

TEST_F(BalloonTest, APoppedBalloonLetsTheTapThroughToTheOneBehind) {
    StartRound();
    // Two balloons that are not released yet, hung one over the other in view.
    const int a = pop->BalloonNum[8], b = pop->BalloonNum[9];
    const int front = std::max(a, b), behind = std::min(a, b);  // the later one is drawn on top
    for (int id : {front, behind}) pop->Balloon[id]->SetAnchoredPosition({0, 700});
    const Vec2 at = *ui::ScreenPointOf(pop->Balloon[front]->gameObject());
    ASSERT_TRUE(ui::WouldReach(pop->Balloon[front]->gameObject(), at));
    auto tap = [&] {
        const int f = nextFinger++;
        Input::PointerDown(f, at);
        Frame();
        Input::PointerUp(f, at);
        Frame();
    };
    tap();
    EXPECT_FALSE(pop->BalloonAvailable[front]);
    EXPECT_TRUE(pop->BalloonAvailable[behind]);
    tap();
    EXPECT_FALSE(pop->BalloonAvailable[behind]) << "the popped balloon no longer covers it";
    EXPECT_EQ(pop->popcounter, 2);
    EXPECT_EQ(pop->Stars, 6);
}

TEST_F(BalloonTest, StarsPaidWhileTheScreenIsLeavingAreKept) {
    struct Case {
        const char* payment;
        bool advert;
        int paid;
    };
    for (const Case& c : {Case{"a pop", false, 3}, Case{"the advert's reward", true, 500}}) {
        SCOPED_TRACE(c.payment);
        Fresh();
        PlayerPrefs::SetInt("Stars", 10);
        if (c.advert) WithAdManager();
        StartRound();
        if (c.advert) pop->WatchAd();
        pop->GoToScene("Menu");
        ASSERT_EQ(PlayerPrefs::GetInt("Stars"), 10);
        // In the moment before the next scene opens.
        if (c.advert)
            manager->GiveReward = true;
        else
            pop->PopBalloon(pop->BalloonNum[0]);
        Frame();
        EXPECT_EQ(pop->Stars, 10 + c.paid);
        ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
        EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 10 + c.paid);
    }
}

TEST_F(BalloonTest, NextStepButtonFollowsCoinsAndMazeBalls) {
    struct Case {
        int coins, mazeBalls, event;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {1, 3, -1, {false, true, false, false}},   // a claw coin wins over maze balls
        {2, 0, -1, {false, true, false, false}},
        {0, 0, -1, {true, false, false, false}},   // neither
        {0, 2, -1, {false, false, true, false}},
        {-4, -1, -1, {true, false, false, false}}, // odd saved data counts as none
        {0, 3, 5, {true, true, true, true}},       // event race: its maze button; the others as the scene has them
        {1, 0, 5, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.mazeBalls << " balls, event " << c.event);
        PlayerPrefs::SetInt("Coins", c.coins);
        PlayerPrefs::SetInt("MazeBalls", c.mazeBalls);
        PlayerPrefs::SetInt("EventCar", c.event);
        StartRound();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pop->ClawMiniBut[i]->activeSelf(), c.shown[i]) << i;
        if (c.mazeBalls > 0) {
            for (Text* t : pop->BallsTxt) EXPECT_EQ(t->text(), "x" + std::to_string(c.mazeBalls));
        }
    }
}

TEST_F(BalloonTest, EventVariantHasItsOwnLookAndButtons) {
    PlayerPrefs::SetInt("EventCar", 174);
    PlayerPrefs::SetInt("MazeBalls", 2);
    StartRound();
    EXPECT_EQ(pop->BGImage->sprite, pop->BGEvent);
    EXPECT_FALSE(pop->MenuCar->activeSelf());
    ASSERT_TRUE(RunToEnd());
    Frames(60);
    EXPECT_EQ(pop->finalButs[1]->currentState(), "FinalButsMove");
    EXPECT_NE(pop->finalButs[0]->currentState(), "FinalButsMove");
    Tap("BackToEvent");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Event"; }, 1));
}

TEST_F(BalloonTest, OrdinaryRoundKeepsItsLook) {
    StartRound();
    EXPECT_NE(pop->BGImage->sprite, pop->BGEvent);
    EXPECT_TRUE(pop->MenuCar->activeSelf());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(pop->finalButs[0]->currentState(), "FinalButsMove");
}

TEST_F(BalloonTest, FinalButtonsWaitBelowTheScreenUntilTheEnd) {
    StartRound();
    EXPECT_FALSE(ui::ScreenPointOf(*Find("NextRace"))->y > 0) << "off screen during the round";
    ASSERT_TRUE(RunToEnd());
    Frames(60);
    auto p = ui::ScreenPointOf(*Find("NextRace"));
    ASSERT_TRUE(p.has_value());
    EXPECT_GT(p->y, 100.f);
    EXPECT_TRUE(ui::WouldReach(*Find("NextRace"), *p));
}

TEST_F(BalloonTest, LeavingSavesStarsAndNextLevelOnlyForTheTruckScreen) {
    struct Case {
        std::string button, scene;
        int nextLevel;
    };
    const Case cases[] = {
        {"NextRace", "SelectTruck", 1}, {"Menu", "Menu", 7}, {"ClawMachine", "PrizeClaw", 7}, {"MazeDrop", "MazeDrop", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayerPrefs::SetInt("NextLevel", 7);
        PlayerPrefs::SetInt("Stars", 10);
        PlayerPrefs::SetInt("Coins", c.button == "ClawMachine" ? 1 : 0);
        PlayerPrefs::SetInt("MazeBalls", c.button == "MazeDrop" ? 4 : 0);
        StartRound();
        pop->PopBalloon(2);
        ASSERT_TRUE(RunToEnd());
        Frames(60);
        Tap(c.button);
        EXPECT_FALSE(pop->AllowTap);
        EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 13);
        EXPECT_EQ(PlayerPrefs::GetInt("NextLevel"), c.nextLevel);
        ASSERT_TRUE(Until([&] { return SceneManager::ActiveSceneName() == c.scene; }, 1));
    }
}

TEST_F(BalloonTest, SecondSceneChangeIsIgnored) {
    PlayerPrefs::SetInt("NextLevel", 0);
    StartRound();
    pop->GoToScene("Menu");
    pop->GoToScene("SelectTruck");
    EXPECT_EQ(PlayerPrefs::GetInt("NextLevel"), 0);
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() != "Balloon"; }, 1));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(BalloonTest, SceneChangeWaitsAFrameAndAFifthOfASecond) {
    StartRound();
    pop->GoToScene("Menu");
    Seconds(0.2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Balloon");
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(BalloonTest, BackKeySavesStarsAndGoesToTheMenu) {
    PlayerPrefs::SetInt("Stars", 40);
    PlayerPrefs::SetInt("NextLevel", 0);
    StartRound();
    pop->PopBalloon(4);
    pop->PopBalloon(5);
    Input::KeyDown(Key::Escape);
    Frame();
    Input::KeyUp(Key::Escape);
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 46);
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("NextLevel"), 0);
}

// --- adverts

TEST_F(BalloonTest, WithoutAdvertsNothingIsOfferedOrShown) {
    struct Case {
        bool manager;
        int showAds;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.manager << " " << c.showAds);
        SceneManager::Shutdown(true);
        ads::Reset();
        for (const char* t : kTargets) SceneManager::Register(t, [](Scene&) {});
        PlayerPrefs::SetInt("ShowAds", c.showAds);
        if (c.manager) WithAdManager();
        StartRound();
        EXPECT_EQ(pop->adManager, nullptr);
        for (GameObject* offer : pop->ShowAdPopup) EXPECT_FALSE(offer->activeSelf());
        pop->WatchAd();
        EXPECT_FALSE(pop->CheckReward);
        EXPECT_TRUE(pop->ShowInter);
        ASSERT_TRUE(RunToEnd());
        Frames(2);
        EXPECT_FALSE(ads::BannerOnScreen());
        pop->GoToScene("Menu");
        EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
        EXPECT_EQ(ads::GetStats().interstitialShows + ads::GetStats().rewardedShows, 0);
    }
}

TEST_F(BalloonTest, BannerHiddenAtStartShownAtTheEnd) {
    WithAdManager();
    manager->ShowAd("Banner");  // left up by the race's end screen
    Frames(2);
    ASSERT_TRUE(ads::BannerOnScreen());
    StartRound();
    Frame();
    EXPECT_FALSE(ads::BannerOnScreen());
    for (GameObject* offer : pop->ShowAdPopup) EXPECT_TRUE(ShownObj(offer));
    ASSERT_TRUE(RunToEnd());
    Frames(2);
    EXPECT_TRUE(ads::BannerOnScreen());
}

TEST_F(BalloonTest, LeavingShowsTheInterstitial) {
    WithAdManager();
    StartRound();
    pop->GoToScene("Menu");
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Interstitial);
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Interstitial) << "the advert stays over the next screen";
}

TEST_F(BalloonTest, RewardedAdvertPaysFiveHundredAndSkipsTheInterstitial) {
    PlayerPrefs::SetInt("Stars", 20);
    WithAdManager();
    StartRound();
    Tap("WatchAd");
    EXPECT_TRUE(pop->CheckReward);
    EXPECT_FALSE(pop->ShowInter);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Rewarded);
    EXPECT_FALSE(pop->WinContainer->activeSelf());
    ASSERT_TRUE(Until([&] { return !pop->CheckReward; }, 7));
    EXPECT_EQ(pop->Stars, 520);
    EXPECT_FALSE(manager->GiveReward) << "collected";
    EXPECT_EQ(ui::TextOf(*Find("StarText")).value_or(""), "520");
    EXPECT_TRUE(pop->WinContainer->activeSelf());
    Seconds(2.1);
    EXPECT_FALSE(pop->WinContainer->activeSelf());

    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(Until([&] { return manager->interstitialAd && manager->interstitialAd->CanShowAd(); }, 5));
    Frames(60);
    Tap("NextRace");
    Frames(2);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
    EXPECT_EQ(ads::GetStats().interstitialShows, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 520);
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "SelectTruck"; }, 1));
}

TEST_F(BalloonTest, LeavingBeforeTheRewardGrantsNothing) {
    PlayerPrefs::SetInt("Stars", 20);
    WithAdManager();
    StartRound();
    pop->WatchAd();
    Seconds(1);
    pop->GoToScene("Menu");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 1));
    Seconds(6);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 20);
}

}  // namespace
