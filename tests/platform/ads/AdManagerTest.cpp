// The advert manager on top of the desktop ads service: initialisation, interstitial counting,
// banners, the rewarded flow through the main-thread queue, failed loads and the unit ids.
#include "AdsFixture.h"
#include "Scenes/AdManagerTemplate.h"
#include "Scripts/AdManager.h"
#include "platform/ads/AdUnits.h"

using namespace platform;
using game::AdManager;

namespace {

// Runs the advert manager against the desktop ads service and watches it from both sides: the
// manager's public fields, and the service's statistics, open advert and log. A test usually sets
// how the service fills requests, loads the start-up scene, waits for initialisation and loads,
// then asks for adverts by kind. Answers arrive in later frames, so tests wait with a time limit
// and do not expect results at once. The order matters: fill mode, memory size and test mode must
// be set before the manager starts, since its first loads follow initialisation directly.
class AdManagerTest : public AdsFixture {
protected:
    AdManager* manager = nullptr;

    // The start-up scene with the manager; `setup` runs on it before it starts.
    void StartManager(std::function<void(AdManager&)> setup = {}) {
        Load("Init", [this, setup](Scene& s) {
            // The pointer is caught while the scene is being built, which is also the last moment
            // at which `setup` can change fields before the manager's own start reads them.
            manager = game::MakeAdManager(s).GetComponent<AdManager>();
            if (setup) setup(*manager);
        });
        ASSERT_NE(manager, nullptr);
    }
    void Initialised() {
        ASSERT_TRUE(Until([&] { return manager->isInitialized; }, 1));
    }
    // Initialised with both a rewarded and an interstitial advert ready.
    void Ready() {
        StartManager();
        Initialised();
        ASSERT_TRUE(Until([&] { return InterstitialReady() && RewardedReady(); }, 5));
    }
    // The manager holds no advert until a load succeeds, so the pointer is tested before the
    // advert is asked.
    bool InterstitialReady() const { return manager->interstitialAd && manager->interstitialAd->CanShowAd(); }
    bool RewardedReady() const { return manager->rewardedAd && manager->rewardedAd->CanShowAd(); }
    // Until the open advert has closed by itself and a fresh interstitial is ready.
    void WaitClosedAndReloaded() {
        // If the last request opened nothing, both conditions already hold and this returns
        // without waiting for a reload.
        ASSERT_TRUE(Until([&] { return ads::OpenAdKind() == ads::AdKind::None && InterstitialReady(); }, 10));
    }
};

TEST_F(AdManagerTest, EveryThirdReadyInterstitialShowsStartingWithTheFirst) {
    Ready();
    std::vector<bool> shown;
    std::vector<int> counters;
    for (int request = 0; request < 4; ++request) {
        ASSERT_TRUE(InterstitialReady());
        // The counter starts at 2 and goes round 0, 1, 2; an advert shows when it comes to 0. So
        // the four requests give 0 (shown), 1, 2 and 0 (shown).
        manager->ShowAd("Interstitial");
        shown.push_back(ads::OpenAdKind() == ads::AdKind::Interstitial);
        counters.push_back(manager->InterstitialCounter);
        WaitClosedAndReloaded();
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(ads::GetStats().interstitialShows, 2);
    EXPECT_EQ(LoggedStartingWith("Interstitial Ad full screen content closed."), 2);
}

TEST_F(AdManagerTest, ARequestWithNothingReadyLoadsAndDoesNotCount) {
    // Slow filling leaves a gap between initialisation and the first loaded advert, and the
    // request has to fall into that gap.
    ads::SetFillMode(ads::FillMode::Slow);
    StartManager();
    Initialised();
    const int loads = ads::GetStats().interstitialLoads;
    manager->ShowAd("Interstitial");  // the first load is still on its way
    // 2 is the starting value: had this request been counted, it would now be 0 and the player
    // would have lost the first showing.
    EXPECT_EQ(manager->InterstitialCounter, 2);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
    EXPECT_EQ(ads::GetStats().interstitialLoads, loads + 1);
}

TEST_F(AdManagerTest, RequestsBeforeInitialisationAreIgnored) {
    StartManager();
    Frame();  // started: the service is asked to initialise, and answers next frame
    ASSERT_FALSE(manager->isInitialized);
    for (const char* kind : {"Interstitial", "Interstitial", "Interstitial", "Banner", "Rewarded"}) manager->ShowAd(kind);
    EXPECT_EQ(manager->InterstitialCounter, 2);
    EXPECT_FALSE(manager->BannerShowing);
    auto stats = ads::GetStats();
    // One sum is enough for all three kinds, because the counts cannot be negative.
    EXPECT_EQ(stats.bannerLoads + stats.interstitialLoads + stats.rewardedLoads, 0);

    ASSERT_TRUE(Until([&] { return InterstitialReady(); }, 5));
    manager->ShowAd("Interstitial");
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Interstitial) << "the uncounted calls left the first showing";
}

TEST_F(AdManagerTest, SecondBannerRequestWithoutHidingIsIgnored) {
    Ready();
    manager->ShowAd("Banner");
    // The flag set by the first request blocks the second until HideAd clears it, so the service
    // sees one load here and a second only after hiding.
    manager->ShowAd("Banner");
    Frames(2);
    EXPECT_EQ(ads::GetStats().bannerLoads, 1);
    EXPECT_TRUE(ads::BannerOnScreen());
    manager->HideAd();
    Frame();
    EXPECT_FALSE(ads::BannerOnScreen());
    EXPECT_FALSE(manager->BannerShowing);
    manager->ShowAd("Banner");
    Frames(2);
    EXPECT_EQ(ads::GetStats().bannerLoads, 2);
    EXPECT_TRUE(ads::BannerOnScreen());
}

TEST_F(AdManagerTest, BannersNeedTwoGigabytesOfMemory) {
    struct Case {
        int memoryMB;
        bool banner;
    };
    for (const Case& c : {Case{1024, false}, Case{2047, false}, Case{2048, true}, Case{8192, true}}) {
        SCOPED_TRACE(c.memoryMB);
        // Each case needs a new manager, as the old one lives on across scenes; the memory size is
        // then set before Ready builds the next.
        SceneManager::Shutdown(true);
        ads::Reset();
        Device::OverrideMemoryMB(c.memoryMB);
        Ready();
        // 2047 and 2048 pin the border: exactly two gigabytes is enough.
        EXPECT_EQ(manager->ShowBanner, c.banner);
        manager->ShowAd("Banner");
        Frames(2);
        EXPECT_TRUE(manager->BannerShowing) << "asked for, even where none may show";
        EXPECT_EQ(ads::GetStats().bannerLoads, c.banner ? 1 : 0);
        EXPECT_EQ(ads::BannerOnScreen(), c.banner);
        // The other kinds work everywhere.
        manager->ShowAd("Interstitial");
        EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::Interstitial);
    }
}

TEST_F(AdManagerTest, RewardWatchedToTheEndSetsGiveReward) {
    Ready();
    manager->GiveReward = true;  // an old uncollected reward is cleared by a new show
    manager->ShowAd("Rewarded");
    EXPECT_FALSE(manager->GiveReward);
    ASSERT_EQ(ads::OpenAdKind(), ads::AdKind::Rewarded);
    // The reward comes only after the advert has played for a while, so the flag is awaited for up
    // to 6 s and not read at once.
    ASSERT_TRUE(Until([&] { return manager->GiveReward; }, 6));
    manager->ResetReward();
    EXPECT_FALSE(manager->GiveReward);
    ASSERT_TRUE(Until([&] { return RewardedReady(); }, 2)) << "a closed rewarded advert brings the next one";
}

TEST_F(AdManagerTest, RewardedClosedBeforeItsRewardGrantsNothing) {
    Ready();
    manager->ShowAd("Rewarded");
    Seconds(3);
    ads::DismissOpenAd();
    // Together with the 3 s before, this is longer than the 6 s within which a watched advert pays
    // out, so a reward that was merely late would be seen.
    Seconds(5);
    EXPECT_FALSE(manager->GiveReward);
    EXPECT_EQ(ads::GetStats().rewardsEarned, 0);
    EXPECT_TRUE(RewardedReady()) << "closed early, it still brings the next one";
}

TEST_F(AdManagerTest, RewardReachesGiveRewardOnlyThroughTheMainThreadQueue) {
    Ready();
    // The service raises its events on its worker thread; only the queue may touch the flag.
    ads::MobileAds::SetRaiseAdEventsOnMainThread(false);
    manager->ShowAd("Rewarded");
    // Holding the queue separates the two halves of the flow: the service counts the reward as
    // earned, while the work that sets GiveReward stays waiting.
    MainThreadDispatcher::SetHeld(true);
    ASSERT_TRUE(Until([] { return ads::GetStats().rewardsEarned == 1; }, 6));
    Seconds(1);
    EXPECT_FALSE(manager->GiveReward);
    // The waiting entry shows that the reward was handed to the queue and not lost; releasing the
    // queue and running one frame must then deliver it.
    EXPECT_GE(MainThreadDispatcher::PendingCount(), 1);
    MainThreadDispatcher::SetHeld(false);
    Frame();
    EXPECT_TRUE(manager->GiveReward);
}

TEST_F(AdManagerTest, RewardedRequestWithNoneLoadedOnlyLoads) {
    ads::SetFillMode(ads::FillMode::NoFill);
    StartManager();
    Initialised();
    Frames(2);
    ASSERT_EQ(manager->rewardedAd, nullptr);
    // The start-up load has already been counted although it failed, so the request is measured as
    // one more than this.
    const int loads = ads::GetStats().rewardedLoads;
    manager->ShowAd("Rewarded");
    EXPECT_EQ(ads::GetStats().rewardedLoads, loads + 1);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
    // The wait covers the time in which a shown advert would have paid out, so an advert opened by
    // mistake would be noticed.
    Seconds(6);
    EXPECT_FALSE(manager->GiveReward);
}

TEST_F(AdManagerTest, FailedLoadsAreLoggedAndTheNextRequestLoadsAgain) {
    ads::SetFillMode(ads::FillMode::NoFill);
    StartManager();
    Initialised();
    Frames(2);
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."));
    EXPECT_TRUE(Logged("interstitial ad failed to load an ad with error : Code: 3, Message: No fill."));
    EXPECT_EQ(manager->interstitialAd, nullptr);
    EXPECT_EQ(manager->adUnitInterstitalID, ads::units::kInterstitialB) << "after the first load, failed or not";

    ads::SetFillMode(ads::FillMode::Fill);
    // With the first loads failed, these calls can only start new ones; the adverts arrive in the
    // frames that follow.
    manager->ShowAd("Interstitial");
    manager->ShowAd("Rewarded");
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None) << "a request with nothing loaded shows nothing";
    Frames(2);
    ASSERT_TRUE(InterstitialReady());
    ASSERT_TRUE(RewardedReady());
    // Exactly one success line of each kind: the failed first loads must not have written one.
    EXPECT_EQ(LoggedStartingWith("Interstitial ad loaded with response : "), 1);
    EXPECT_EQ(LoggedStartingWith("Rewarded ad loaded with response : "), 1);
    // The unit changes after the first load even when that load failed, so the first interstitial
    // to arrive here already belongs to the second unit.
    EXPECT_EQ(manager->interstitialAd->GetResponseInfo().adUnitId, ads::units::kInterstitialB);
    // Only the manager's own lines: nothing else in the log.
    for (const auto& line : Log::Lines())
        EXPECT_TRUE(line.rfind("Interstitial ad", 0) == 0 || line.rfind("interstitial ad", 0) == 0 ||
                    line.rfind("Rewarded ad", 0) == 0)
            << line;
}

TEST_F(AdManagerTest, FirstInterstitialUsesTheFirstUnitLaterOnesTheSecond) {
    Ready();
    EXPECT_EQ(manager->interstitialAd->GetResponseInfo().adUnitId, ads::units::kInterstitial);
    EXPECT_EQ(manager->rewardedAd->GetResponseInfo().adUnitId, ads::units::kRewarded);
    manager->ShowAd("Interstitial");
    WaitClosedAndReloaded();
    // The advert loaded after the first one closed is the first to come from the second unit.
    EXPECT_EQ(manager->interstitialAd->GetResponseInfo().adUnitId, ads::units::kInterstitialB);
}

TEST_F(AdManagerTest, TestingUsesTheServicesTestUnits) {
    // Test mode has to be set before the manager starts, because the unit ids are settled before
    // the first loads go out.
    StartManager([](AdManager& m) { m.isTesting = true; });
    Initialised();
    ASSERT_TRUE(Until([&] { return InterstitialReady() && RewardedReady(); }, 5));
    EXPECT_EQ(manager->interstitialAd->GetResponseInfo().adUnitId, ads::units::kTestInterstitial);
    EXPECT_EQ(manager->rewardedAd->GetResponseInfo().adUnitId, ads::units::kTestRewarded);
    EXPECT_EQ(manager->adUnitBannerID, ads::units::kTestBanner);
    // The two ids must differ, or the checks above would pass with test mode ignored. The
    // std::string makes this compare the text and not two pointers.
    EXPECT_NE(std::string(ads::units::kTestInterstitial), ads::units::kInterstitial);
}

TEST_F(AdManagerTest, RequestsAreChildDirectedRatedG) {
    Ready();
    EXPECT_TRUE(ads::MobileAds::GetRequestConfiguration().IsChildSafe());
    EXPECT_TRUE(ads::MobileAds::Service().RaisesAdEventsOnMainThread());
}

TEST_F(AdManagerTest, UnknownKindsDoNothing) {
    Ready();
    const auto before = ads::GetStats();
    // Kinds match exactly: a small first letter or a trailing space makes the name unknown, and an
    // unknown name must neither load, count nor show.
    for (const char* kind : {"", "banner", "Video", "Interstitial "}) manager->ShowAd(kind);
    Frames(2);
    const auto after = ads::GetStats();
    EXPECT_EQ(after.bannerLoads + after.interstitialLoads + after.rewardedLoads,
              before.bannerLoads + before.interstitialLoads + before.rewardedLoads);
    EXPECT_EQ(manager->InterstitialCounter, 2);
    EXPECT_EQ(ads::OpenAdKind(), ads::AdKind::None);
}

TEST_F(AdManagerTest, OverlappingLoadsKeepTheNewerAdvert) {
    for (const std::string kind : {"Interstitial", "Rewarded"}) {
        SCOPED_TRACE(kind);
        SceneManager::Shutdown(true);
        ads::Reset();
        ads::SetFillMode(ads::FillMode::Slow);
        StartManager();
        Initialised();
        // Returning a shared_ptr by value gives the test its own share, so the older advert can
        // still be questioned after the manager has let go of it. The return type is written out
        // because the two fields have different types.
        auto held = [&]() -> std::shared_ptr<ads::FullScreenAd> {
            if (kind == "Interstitial") return manager->interstitialAd;
            return manager->rewardedAd;
        };
        Frame();
        ASSERT_EQ(held(), nullptr) << "the first load is still on its way";
        manager->ShowAd(kind);  // nothing loaded: a second load, landing a frame after the first
        ASSERT_TRUE(Until([&] { return held() != nullptr; }, 4));
        const auto older = held();
        // The second load lands while the first advert is already held; the manager must swap in
        // the newcomer and free the one it replaces.
        ASSERT_TRUE(Until([&] { return held() != older; }, 1));
        EXPECT_FALSE(older->CanShowAd()) << "the older advert is freed";
        ASSERT_TRUE(held()->CanShowAd());
        // The earlier request found nothing ready and so was not counted; this is the first that
        // counts, and an interstitial opens on it.
        manager->ShowAd(kind);
        EXPECT_EQ(ads::OpenAdKind(), kind == "Interstitial" ? ads::AdKind::Interstitial : ads::AdKind::Rewarded);
    }
}

TEST_F(AdManagerTest, OneManagerLivesAcrossScenes) {
    Ready();
    manager->ShowAd("Interstitial");
    WaitClosedAndReloaded();
    // Kept for comparison by address. The Menu scene's builder makes its copy without storing it,
    // so `manager` does not change either.
    AdManager* first = manager;
    // A later scene that brings its own copy: the newcomer removes itself.
    Load("Menu", [](Scene& s) { game::MakeAdManager(s); });
    Frames(2);
    auto all = GameObject::FindGameObjectsWithTag("AdManager");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->GetComponent<AdManager>(), first);
    // A fresh manager would stand at 2, so the 0 left by the shown advert proves that the old one
    // survived.
    EXPECT_EQ(first->InterstitialCounter, 0) << "the survivor keeps its count";
    EXPECT_EQ(ads::GetStats().initializations, 1);
}

}  // namespace
