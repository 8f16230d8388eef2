// The desktop ads service: child-safe requests only, loads on the worker thread in frame time,
// the fill modes, the house adverts on screen with their close button, events on the thread the
// game asked for, and the main-thread queue.
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using namespace platform::ads;

namespace {

// Of the pairings tried in the table further down, this is the only one that gets an advert, so
// tests that need one start from it.
RequestConfiguration ChildSafe() {
    RequestConfiguration c;
    c.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
    c.maxAdContentRating = MaxAdContentRating::G;
    return c;
}

// What one load handed back.
template <class Ad>
struct LoadResult {
    bool done = false;
    std::shared_ptr<Ad> ad;
    std::optional<AdError> error;
    // The thread the callback ran on, compared with the test's own to tell worker from main.
    std::thread::id thread;
};

template <class Ad>
std::shared_ptr<LoadResult<Ad>> LoadInto(const std::string& unit) {
    // The callback holds its own share of the result, so an answer that comes after the caller has
    // let go still writes to live memory. The function returns at once, and the caller has to run
    // frames until `done`.
    auto r = std::make_shared<LoadResult<Ad>>();
    Ad::Load(unit, AdRequest{}, [r](std::shared_ptr<Ad> ad, std::optional<AdError> e) {
        r->done = true;
        r->ad = std::move(ad);
        r->error = std::move(e);
        r->thread = std::this_thread::get_id();
    });
    return r;
}

class DesktopAdsTest : public AdsFixture {
protected:
    void SetUp() override {
        // The base goes first: Load runs a frame, which needs the systems it registers.
        AdsFixture::SetUp();
        Load("Empty", [](Scene&) {});
    }
    // Configured, initialised, events on the main thread.
    void Ready() {
        MobileAds::SetRequestConfiguration(ChildSafe());
        // With events on the main thread, callbacks run inside a frame, so the tests below can let
        // them write to plain locals.
        MobileAds::SetRaiseAdEventsOnMainThread(true);
        bool ready = false;
        MobileAds::Initialize([&](const InitializationStatus& s) { ready = s.ready; });
        ASSERT_TRUE(Until([&] { return ready; }, 1));
    }
    template <class Ad>
    std::shared_ptr<Ad> Loaded(const std::string& unit) {
        // The checks here are EXPECTs because an ASSERT cannot be used in a function that returns
        // a value. A load that fails or never answers therefore hands back null, and the test
        // carries on with it.
        auto r = LoadInto<Ad>(unit);
        EXPECT_TRUE(Until([&] { return r->done; }, 5));
        // The message is built only if the check fails, so the error is not read while it is
        // empty.
        EXPECT_FALSE(r->error.has_value()) << r->error->ToString();
        return r->ad;
    }
};

TEST_F(DesktopAdsTest, InitialisationCompletesLaterNotDuringTheCall) {
    bool ready = false;
    MobileAds::Initialize([&](const InitializationStatus& s) { ready = s.ready; });
    EXPECT_FALSE(ready);
    // A single frame is enough to bring the answer.
    Frame();
    EXPECT_TRUE(ready);
    EXPECT_EQ(GetStats().initializations, 1);
}

TEST_F(DesktopAdsTest, ServesOnlyChildDirectedRequestsRatedG) {
    struct Case {
        TagForChildDirectedTreatment child;
        MaxAdContentRating rating;
        bool served;
    };
    // Both settings must be right, as either one alone is refused. The served case stands last,
    // which also shows that six refusals in a row do not stop a later good request.
    const Case cases[] = {
        {TagForChildDirectedTreatment::Unspecified, MaxAdContentRating::Unspecified, false},
        {TagForChildDirectedTreatment::True, MaxAdContentRating::Unspecified, false},
        {TagForChildDirectedTreatment::Unspecified, MaxAdContentRating::G, false},
        {TagForChildDirectedTreatment::False, MaxAdContentRating::G, false},
        {TagForChildDirectedTreatment::True, MaxAdContentRating::PG, false},
        {TagForChildDirectedTreatment::True, MaxAdContentRating::MA, false},
        {TagForChildDirectedTreatment::True, MaxAdContentRating::G, true},
    };
    // The service is initialised once; each case then swaps the configuration while it runs, and
    // the next load goes by the new one.
    Ready();
    for (const Case& c : cases) {
        RequestConfiguration config;
        config.tagForChildDirectedTreatment = c.child;
        config.maxAdContentRating = c.rating;
        MobileAds::SetRequestConfiguration(config);
        auto inter = LoadInto<InterstitialAd>("unit/i");
        auto rewarded = LoadInto<RewardedAd>("unit/r");
        auto banner = BannerView::Create("unit/b", AdSize::Banner(), AdPosition::Top);
        // Three states: empty while unanswered, then true for loaded or false for failed.
        std::optional<bool> bannerLoaded;
        banner->OnBannerAdLoaded += [&] { bannerLoaded = true; };
        banner->OnBannerAdLoadFailed += [&](AdError) { bannerLoaded = false; };
        banner->LoadAd(AdRequest{});
        // The optional is tested here for having a value, not for what it holds, so a refused
        // banner ends the wait too.
        ASSERT_TRUE(Until([&] { return inter->done && rewarded->done && bannerLoaded; }, 1));
        EXPECT_EQ(inter->ad != nullptr, c.served);
        EXPECT_EQ(rewarded->ad != nullptr, c.served);
        EXPECT_EQ(*bannerLoaded, c.served);
        if (!c.served) {
            ASSERT_TRUE(inter->error.has_value());
            EXPECT_EQ(inter->error->code, error_code::kInvalidRequest);
        }
        // The banner is taken down before the next case, and the frame gives it time to leave the
        // screen.
        banner->Destroy();
        Frame();
        EXPECT_FALSE(BannerOnScreen());
    }
}

TEST_F(DesktopAdsTest, NothingLoadsBeforeInitialisation) {
    // The configuration is a good one, so the missing initialisation is the only thing left to
    // refuse the load, and the code must be kNotReady, not kInvalidRequest.
    MobileAds::SetRequestConfiguration(ChildSafe());
    auto r = LoadInto<InterstitialAd>("unit/i");
    ASSERT_TRUE(Until([&] { return r->done; }, 1));
    EXPECT_EQ(r->ad, nullptr);
    ASSERT_TRUE(r->error.has_value());
    EXPECT_EQ(r->error->code, error_code::kNotReady);
}

TEST_F(DesktopAdsTest, FillModesDecideHowLoadsEnd) {
    struct Case {
        std::string mode;
        bool fills;
        int framesToAnswer;  // a load asked for in one frame is answered this many frames later
    };
    // Slow answers after 180 frames, which is three seconds.
    const Case cases[] = {{"fill", true, 1}, {"nofill", false, 1}, {"slow", true, 180}};
    for (const Case& c : cases) {
        // A reset service is no longer initialised, so Ready does the whole start again for each
        // mode.
        ads::Reset();
        ASSERT_TRUE(SetFillMode(c.mode));
        Ready();
        auto r = LoadInto<RewardedAd>("unit/r");
        // Stops one frame short of the answer. For slow that is 179 frames; for the other two it
        // is none, which shows that the load does not answer inside the call itself.
        Frames(c.framesToAnswer - 1);
        EXPECT_FALSE(r->done) << c.mode;
        Frame();
        ASSERT_TRUE(r->done) << c.mode;
        EXPECT_EQ(r->ad != nullptr, c.fills) << c.mode;
        if (!c.fills) {
            ASSERT_TRUE(r->error.has_value());
            EXPECT_EQ(r->error->ToString(), "Code: 3, Message: No fill.");
        } else {
            EXPECT_TRUE(r->ad->CanShowAd());
            EXPECT_EQ(r->ad->GetResponseInfo().adUnitId, "unit/r");
        }
    }
    // An unknown name is refused and leaves the mode of the last case, slow, in place.
    EXPECT_FALSE(SetFillMode("sometimes"));
    EXPECT_EQ(GetFillMode(), FillMode::Slow);
}

TEST_F(DesktopAdsTest, EventsComeOnTheWorkerUnlessAskedForTheMainThread) {
    for (bool onMain : {false, true}) {
        ads::Reset();
        MobileAds::SetRequestConfiguration(ChildSafe());
        MobileAds::SetRaiseAdEventsOnMainThread(onMain);
        std::thread::id initThread;
        MobileAds::Initialize([&](const InitializationStatus&) { initThread = std::this_thread::get_id(); });
        Frame();
        auto r = LoadInto<InterstitialAd>("unit/i");
        ASSERT_TRUE(Until([&] { return r->done; }, 1));
        const auto main = std::this_thread::get_id();
        EXPECT_EQ(initThread == main, onMain);
        EXPECT_EQ(r->thread == main, onMain);
        // Held, the queue keeps what came for the main thread until it is let go.
        MainThreadDispatcher::SetHeld(true);
        // With events on the worker this load is answered within the three frames, because it does
        // not pass through the held queue. With events on the main thread it stays unanswered
        // until the queue is let go, and then one frame delivers it.
        auto later = LoadInto<InterstitialAd>("unit/i");
        Frames(3);
        EXPECT_EQ(later->done, !onMain);
        MainThreadDispatcher::SetHeld(false);
        Frame();
        EXPECT_TRUE(later->done);
    }
}

TEST_F(DesktopAdsTest, InterstitialClosesWithItsButtonAfterThreeSeconds) {
    // Must be off here, or the advert would close by itself before the button could be tried.
    SetAutoClose(false);
    Ready();
    auto ad = Loaded<InterstitialAd>("unit/i");
    ASSERT_NE(ad, nullptr);
    int opened = 0, closed = 0;
    ad->OnAdFullScreenContentOpened += [&] { ++opened; };
    ad->OnAdFullScreenContentClosed += [&] { ++closed; };
    ad->Show();
    // Showing uses the advert up at once, with no frame in between.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(OpenAdKind(), AdKind::Interstitial);
    EXPECT_TRUE(Shown(AdsOverlay::kFullScreenName));
    EXPECT_TRUE(Shown("AdBadge")) << "every advert wears its badge";
    // 174 frames, six short of three seconds; the 12 after it end six frames past. The margin on
    // both sides keeps the check clear of the exact frame.
    Seconds(2.9);
    EXPECT_FALSE(Shown("AdClose"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("AdClose"));
    Seconds(5);
    EXPECT_EQ(OpenAdKind(), AdKind::Interstitial) << "without auto-close it waits for the child";
    Tap("AdClose");
    Frames(2);
    EXPECT_EQ(OpenAdKind(), AdKind::None);
    EXPECT_FALSE(Shown(AdsOverlay::kFullScreenName));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    // An advert is shown once.
    std::optional<AdError> failed;
    // A refused show is reported through this event. It does not count as a show either, so the
    // total below stays at one.
    ad->OnAdFullScreenContentFailed += [&](AdError e) { failed = e; };
    ad->Show();
    Frames(2);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->code, error_code::kAlreadyUsed);
    EXPECT_EQ(GetStats().interstitialShows, 1);
}

TEST_F(DesktopAdsTest, TheOpenAdvertCoversTheGame) {
    SetAutoClose(false);
    Ready();
    bool tapped = false;
    Load("Game", [&](Scene& s) {
        Canvas& c = ui::MakeCanvas(s);
        ui::MakeButton(c, "GameButton", nullptr, {0, 0}, {400, 400}).onClick = [&] { tapped = true; };
    });
    auto ad = Loaded<InterstitialAd>("unit/i");
    ad->Show();
    Frame();
    // The tap goes to the button's place on the screen, where the advert now lies on top and takes
    // it.
    Tap("GameButton");
    EXPECT_FALSE(tapped);
    // Takes the advert away without a tap. The same tap then reaches the button, so it was the
    // advert that stopped the first one.
    DismissOpenAd();
    Frame();
    Tap("GameButton");
    EXPECT_TRUE(tapped);
}

TEST_F(DesktopAdsTest, RewardedCountsDownEarnsThenCloses) {
    SetAutoClose(false);
    Ready();
    auto ad = Loaded<RewardedAd>("unit/r");
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> order;
    ad->OnAdFullScreenContentClosed += [&] { order.push_back("closed"); };
    ad->Show([&](Reward) { order.push_back("reward"); });
    Frame();
    // Gives a readable word when the label is missing, so the comparison fails with a clear
    // message instead of following a null pointer.
    auto countdown = [] {
        auto* g = Find(AdsOverlay::kCountdownName);
        return g ? ui::TextOf(*g).value_or("") : std::string("(none)");
    };
    EXPECT_EQ(countdown(), "Reward in 5");
    // With the frame above this makes 61 frames, about 1.02 s, so just under four seconds are
    // left.
    Seconds(1);
    EXPECT_EQ(countdown(), "Reward in 4");
    // Now at 289 frames, about 4.82 s, still short of the reward. The 0.3 s further down brings it
    // to 307 frames, about 5.12 s, just past it.
    Seconds(3.8);
    EXPECT_FALSE(Shown("AdClose")) << "no way out but the countdown before the reward";
    EXPECT_TRUE(order.empty());
    Seconds(0.3);
    // The reward comes when the countdown ends, not when the advert is closed.
    EXPECT_EQ(order, std::vector<std::string>{"reward"});
    EXPECT_TRUE(Shown("AdClose"));
    Tap("AdClose");
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(DesktopAdsTest, HeadlessAdvertsCloseByThemselves) {
    struct Case {
        AdKind kind;
        double closesAfter;
        bool rewards;
    };
    for (const Case& c : {Case{AdKind::Interstitial, kInterstitialCloseSeconds, false},
                          Case{AdKind::Rewarded, kRewardSeconds, true}}) {
        ads::Reset();
        // A reset turns auto-close back on, which this test depends on and the others switch off.
        ASSERT_TRUE(AutoClose());
        Ready();
        bool closed = false, rewarded = false;
        if (c.kind == AdKind::Interstitial) {
            // This handle goes at the end of the branch while the advert is still open. The advert
            // must run to its end and raise its events without it.
            auto ad = Loaded<InterstitialAd>("unit/i");
            ad->OnAdFullScreenContentClosed += [&] { closed = true; };
            ad->Show();
        } else {
            auto ad = Loaded<RewardedAd>("unit/r");
            ad->OnAdFullScreenContentClosed += [&] { closed = true; };
            ad->Show([&](Reward) { rewarded = true; });
        }
        // Six frames before the closing time the advert is still up; the next 12 frames end six
        // past it.
        Seconds(c.closesAfter - 0.1);
        EXPECT_EQ(OpenAdKind(), c.kind);
        Seconds(0.2);
        EXPECT_EQ(OpenAdKind(), AdKind::None);
        Frames(2);
        EXPECT_TRUE(closed);
        EXPECT_EQ(rewarded, c.rewards);
    }
}

TEST_F(DesktopAdsTest, RewardedLeftEarlyEarnsNothing) {
    SetAutoClose(false);
    Ready();
    auto ad = Loaded<RewardedAd>("unit/r");
    bool rewarded = false, closed = false;
    ad->OnAdFullScreenContentClosed += [&] { closed = true; };
    ad->Show([&](Reward) { rewarded = true; });
    // Half a second short of the five the reward takes. The three seconds after the dismissal run
    // well past that point, so a countdown left running would show up as a reward.
    Seconds(4.5);
    DismissOpenAd();
    Seconds(3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(GetStats().rewardsEarned, 0);
}

TEST_F(DesktopAdsTest, OneFullScreenAdvertAtATime) {
    SetAutoClose(false);
    Ready();
    auto first = Loaded<InterstitialAd>("unit/i");
    auto second = Loaded<RewardedAd>("unit/r");
    std::optional<AdError> failed;
    second->OnAdFullScreenContentFailed += [&](AdError e) { failed = e; };
    first->Show();
    // The second advert is refused through its failed event, but it is not used up, unlike one
    // that has been shown.
    second->Show([](Reward) {});
    Frames(2);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->code, error_code::kAdShowing);
    EXPECT_TRUE(second->CanShowAd()) << "it can still be shown later";
    EXPECT_EQ(OpenAdKind(), AdKind::Interstitial);
}

TEST_F(DesktopAdsTest, DestroyedAdvertsNeverShowAndCloseWhenOnScreen) {
    SetAutoClose(false);
    Ready();
    auto shown = Loaded<InterstitialAd>("unit/i");
    bool closed = false;
    shown->OnAdFullScreenContentClosed += [&] { closed = true; };
    shown->Show();
    // Destroying an advert on screen closes it, and the closed event still comes.
    shown->Destroy();
    Frames(2);
    EXPECT_EQ(OpenAdKind(), AdKind::None);
    EXPECT_TRUE(closed);

    auto unused = Loaded<InterstitialAd>("unit/i");
    unused->Destroy();
    EXPECT_FALSE(unused->CanShowAd());
    // After Destroy, a show opens nothing.
    unused->Show();
    EXPECT_EQ(OpenAdKind(), AdKind::None);
}

TEST_F(DesktopAdsTest, BannerSitsAtTheTopScaledToTheCanvas) {
    Ready();
    auto banner = BannerView::Create("unit/b", AdSize::Banner(), AdPosition::Top);
    bool loaded = false;
    banner->OnBannerAdLoaded += [&] { loaded = true; };
    EXPECT_FALSE(BannerOnScreen()) << "nothing shows before it has loaded";
    banner->LoadAd(AdRequest{});
    ASSERT_TRUE(Until([&] { return loaded; }, 1));
    Frame();
    ASSERT_TRUE(BannerOnScreen());
    GameObject* strip = Find(AdsOverlay::kBannerName);
    ASSERT_NE(strip, nullptr);
    auto* rt = strip->GetComponent<RectTransform>();
    // The size is given in dp and turned into canvas units: 320 by 50, each times the same factor.
    EXPECT_EQ(rt->size(), (Vec2{320 * kCanvasUnitsPerDp, 50 * kCanvasUnitsPerDp}));
    Vec2 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 2 is taken to lie on the top edge, and corners 0 and 1 to be the two ends of one
    // horizontal edge, so their mean x is the middle of the strip.
    EXPECT_NEAR(corners[2].y, Screen::height(), 0.5f) << "its top edge is the screen's";
    EXPECT_NEAR((corners[0].x + corners[1].x) / 2, Screen::width() / 2.f, 0.5f);
    EXPECT_TRUE(Shown("AdBadge"));

    // Hiding keeps the loaded banner: Show brings it back without another LoadAd.
    banner->Hide();
    Frame();
    EXPECT_FALSE(BannerOnScreen());
    banner->Show();
    Frame();
    EXPECT_TRUE(BannerOnScreen());
    banner.reset();  // forgotten by the game: gone from the screen
    Frame();
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_EQ(Find(AdsOverlay::kBannerName), nullptr);
}

TEST_F(DesktopAdsTest, OverlayOutlivesSceneChanges) {
    SetAutoClose(false);
    Ready();
    auto ad = Loaded<InterstitialAd>("unit/i");
    ad->Show();
    Load("Next", [](Scene&) {});
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    // Found although the active scene is a new one, since Find also looks in the persistent scene.
    EXPECT_TRUE(Shown(AdsOverlay::kFullScreenName));
}

TEST_F(DesktopAdsTest, AdvertTornDownWithTheRunNoLongerBlocksTheNext) {
    SetAutoClose(false);
    Ready();
    auto first = Loaded<InterstitialAd>("unit/i");
    auto second = Loaded<InterstitialAd>("unit/i");
    // The handler owns a share of the counter, and the counter is atomic, so it can be raised late
    // and from another thread.
    auto closed = std::make_shared<std::atomic<int>>(0);
    first->OnAdFullScreenContentClosed += [closed] { ++*closed; };
    first->Show();
    SceneManager::Shutdown(true);  // every object goes, the overlay too
    Load("Again", [](Scene&) {});
    // Nobody dismissed the advert; its objects were simply destroyed. The service has to notice
    // that by itself, or it would go on refusing each new show as if one were open.
    EXPECT_EQ(OpenAdKind(), AdKind::None);
    Frames(2);
    EXPECT_EQ(closed->load(), 1) << "whoever showed it hears it closed, and can load the next";
    EXPECT_FALSE(first->CanShowAd());
    // Loaded before the shutdown and still good to show after it.
    second->Show();
    EXPECT_EQ(OpenAdKind(), AdKind::Interstitial);
    EXPECT_TRUE(Shown(AdsOverlay::kFullScreenName));
}

TEST_F(DesktopAdsTest, ResetForgetsLoadsOnTheirWay) {
    SetFillMode(FillMode::Slow);
    Ready();
    auto r = LoadInto<InterstitialAd>("unit/i");
    // 60 of the 180 frames a slow load takes. The 300 after the reset go far beyond the rest, so
    // an answer still on its way would have come.
    Seconds(1);
    ads::Reset();
    Seconds(5);
    EXPECT_FALSE(r->done);
    EXPECT_EQ(GetStats().interstitialLoads, 0);
}

TEST_F(DesktopAdsTest, HouseAdvertsTakeTurns) {
    Ready();
    std::vector<std::string> seen;
    // One load more than there are adverts, so the last comes round to the first again: with three
    // adverts, the fourth load gives the first. The check on the second needs at least two in the
    // catalogue.
    for (size_t i = 0; i < HouseAdCatalogue().size() + 1; ++i)
        seen.push_back(Loaded<InterstitialAd>("unit/i")->GetResponseInfo().creative);
    EXPECT_EQ(seen.front(), seen.back());
    EXPECT_NE(seen[0], seen[1]);
}

// --- the main-thread queue

TEST(MainThreadDispatcherTest, RunsEveryTaskFromEveryThreadInOrderPerThread) {
    MainThreadDispatcher::Clear();
    // These tests do not use the fixture, so the queue is emptied and the main thread named by
    // hand.
    MainThreadDispatcher::MarkMainThread();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The thread and task numbers are copied because they change or go out of scope before
            // the task runs; the rest is shared by reference. No lock guards `seen`, since the
            // tasks run on the draining thread alone.
            for (int i = 0; i < kEach; ++i)
                MainThreadDispatcher::Enqueue([&, t, i] {
                    if (!MainThreadDispatcher::IsMainThread()) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Draining goes on while the threads are still adding, until 4 x 500 = 2000 tasks have run.
    // The last drain, after the joins, would push the total above 2000 if a task had been queued
    // twice.
    int ran = 0;
    while (ran < kThreads * kEach) ran += MainThreadDispatcher::Drain();
    for (auto& th : threads) th.join();
    ran += MainThreadDispatcher::Drain();
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(offMain, 0);
    for (auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
        // Order is promised only among tasks of one thread, so each list is checked by itself.
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(MainThreadDispatcherTest, TaskQueuedWhileDrainingWaitsForTheNextDrain) {
    MainThreadDispatcher::Clear();
    int second = 0;
    // The inner task joins the queue while the outer one runs. Leaving it for the next drain means
    // that a task which queues itself again cannot keep one drain going for ever.
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { ++second; }); });
    EXPECT_EQ(MainThreadDispatcher::Drain(), 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1);
    EXPECT_EQ(MainThreadDispatcher::Drain(), 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
