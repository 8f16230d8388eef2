/*
 * Loads, shows and replaces the adverts of the run and records when a rewarded one has been
 * earned. Awake settles which copy stays, Start configures the service, and its initialisation
 * callback opens the way for ShowAd and starts the first loads. Each full-screen advert is held
 * until it closes or fails to open, which loads the next. Results arrive in callbacks that may
 * outlive the manager, so each holds a Handle and checks it before touching any field. A reward
 * reaches the screens only through GiveReward and RewardedFor.
 */
#include "Scripts/AdManager.h"

#include "platform/ads/AdUnits.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace game {

using namespace platform;
namespace ads = platform::ads;

AdManager::AdManager()
    : adUnitInterstitalID(ads::units::kInterstitial),
      adUnitInterstitalIDB(ads::units::kInterstitialB),
      adUnitBannerID(ads::units::kBanner),
      adUnitRewardID(ads::units::kRewarded) {}

void AdManager::Awake() {
    // One manager for the whole run: a copy arriving with a later scene removes itself.
    if (GameObject::FindGameObjectsWithTag("AdManager").size() > 1) {
        // The flag makes Start and OnDestroy return at once, so the extra copy neither initialises
        // the service again nor takes part in the cleanup.
        duplicate_ = true;
        Destroy(&gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
}

void AdManager::Start() {
    if (duplicate_) return;
    // 1. Banners only on devices with enough memory.
    if (Device::SystemMemoryMB() < 2048) ShowBanner = false;
    // 2.
    GiveReward = false;
    // isTesting has to be set before Start runs, since the units are chosen once, ahead of the
    // first load. Both interstitial units become the same test unit, so the later switch between
    // them changes nothing.
    if (isTesting) {
        adUnitInterstitalID = ads::units::kTestInterstitial;
        adUnitInterstitalIDB = ads::units::kTestInterstitial;
        adUnitBannerID = ads::units::kTestBanner;
        adUnitRewardID = ads::units::kTestRewarded;
    }
    // 3. Every request is directed at children, general audiences only.
    ads::RequestConfiguration config;
    // The configuration is set before Initialize, because the callback of Initialize already
    // starts loading adverts.
    config.tagForChildDirectedTreatment = ads::TagForChildDirectedTreatment::True;
    config.maxAdContentRating = ads::MaxAdContentRating::G;
    ads::MobileAds::SetRequestConfiguration(config);
    // 4.
    Handle<AdManager> self(this);
    ads::MobileAds::Initialize([self](const ads::InitializationStatus&) {
        if (!self) return;
        self->isInitialized = true;
        self->LoadRewardedAd();
        self->LoadInterstitialAd();
    });
}

void AdManager::OnDestroy() {
    if (duplicate_) return;
    if (bannerView) bannerView->Destroy();
    if (interstitialAd) interstitialAd->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    bannerView.reset();
    interstitialAd.reset();
    rewardedAd.reset();
}

void AdManager::ShowAd(const std::string& AdType) {
    // Counted even when nothing can show: a later advert then never pays an older request.
    if (AdType == "Rewarded") ++RewardedRequests;
    if (!isInitialized) return;
    if (AdType == "Banner") {
        // A repeated request keeps the banner that is up; only HideAd clears the flag and lets the
        // next request create a new one.
        if (BannerShowing) return;
        if (ShowBanner) RequestBanner();
        BannerShowing = true;
    } else if (AdType == "Rewarded") {
        // With no advert in hand the request only starts a load and shows nothing when that load
        // finishes. It stays counted, and the caller has to ask again.
        if (!rewardedAd) {
            LoadRewardedAd();
            return;
        }
        if (rewardedAd->CanShowAd()) {
            // A reward left over from an earlier advert is dropped, so a polling screen cannot
            // take it for this one.
            GiveReward = false;
            Handle<AdManager> self(this);
            // The number is copied now because the counter may move on. If request 3 is showing
            // and request 4 is made before the reward lands, RewardedFor still becomes 3.
            const int request = RewardedRequests;
            rewardedAd->Show([self, request](ads::Reward) {
                // The reward may come from the service's thread: only the main thread sets the flag.
                MainThreadDispatcher::Enqueue([self, request] {
                    if (!self) return;
                    // Written before GiveReward, so whoever sees the flag raised also finds the
                    // matching request number.
                    self->RewardedFor = request;
                    self->GiveReward = true;
                });
            });
        }
    } else if (AdType == "Interstitial") {
        if (!interstitialAd) {
            LoadInterstitialAd();
            return;
        }
        if (interstitialAd->CanShowAd()) {
            // Only requests that find a ready advert are counted. The counter starts at 2, so the
            // first one shows and resets it to 0; the next two see 0 and 1 and pass, and the third
            // sees 2 and shows.
            const int before = InterstitialCounter++;
            if (before >= 2) {
                InterstitialCounter = 0;
                interstitialAd->Show();
            }
        }
    }
}

void AdManager::HideAd() {
    BannerShowing = false;
    if (ShowBanner && bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
}

// The request count and RewardedFor stay as they are, so numbers already handed out remain valid.
void AdManager::ResetReward() { GiveReward = false; }

void AdManager::RequestBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    bannerView = ads::BannerView::Create(adUnitBannerID, ads::AdSize::Banner(), ads::AdPosition::Top);
    if (bannerView) bannerView->LoadAd(ads::AdRequest{});
}

void AdManager::LoadRewardedAd() {
    // The held advert is given up before the new load starts, so until the callback arrives there
    // is none to show and ShowAd takes its loading branch.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    Handle<AdManager> self(this);
    ads::RewardedAd::Load(adUnitRewardID, ads::AdRequest{},
                          [self](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
                              // The manager went away while the advert was loading. Nobody else
                              // will hold it, so it is destroyed here.
                              if (!self) {
                                  if (ad) ad->Destroy();
                                  return;
                              }
                              // A failed load is not retried here; the next "Rewarded" request
                              // finds no advert and loads again.
                              if (error || !ad) {
                                  Log::Info("Rewarded ad failed to load an ad with error : " +
                                            (error ? error->ToString() : std::string("no advert")));
                                  return;
                              }
                              Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                              // Two loads may overlap (a request while one is on its way): keep the newer.
                              if (self->rewardedAd && self->rewardedAd != ad) self->rewardedAd->Destroy();
                              self->rewardedAd = ad;
                              // The advert stores the handlers added below. A shared pointer
                              // captured in them would make it own itself and never be freed, so
                              // they hold a weak one.
                              std::weak_ptr<ads::RewardedAd> weak = ad;
                              auto reload = [self, weak] {
                                  // Only the advert we still hold brings the next one.
                                  if (self && weak.lock() == self->rewardedAd) self->LoadRewardedAd();
                              };
                              ad->OnAdFullScreenContentClosed += reload;
                              ad->OnAdFullScreenContentFailed += [reload](ads::AdError) { reload(); };
                          });
}

void AdManager::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Handle<AdManager> self(this);
    ads::InterstitialAd::Load(
        adUnitInterstitalID, ads::AdRequest{},
        [self](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError> error) {
            if (!self) {
                if (ad) ad->Destroy();
                return;
            }
            if (error || !ad) {
                Log::Info("interstitial ad failed to load an ad with error : " +
                          (error ? error->ToString() : std::string("no advert")));
            } else {
                Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
                // An overlapping load may already have delivered an advert; it is destroyed before
                // its pointer is overwritten.
                if (self->interstitialAd && self->interstitialAd != ad) self->interstitialAd->Destroy();
                self->interstitialAd = ad;
                std::weak_ptr<ads::InterstitialAd> weak = ad;
                ad->OnAdFullScreenContentClosed += [self, weak] {
                    Log::Info("Interstitial Ad full screen content closed.");
                    // An interstitial that a newer one has replaced no longer matches the held
                    // pointer, so its closing does not throw the newer one away.
                    if (self && weak.lock() == self->interstitialAd) self->LoadInterstitialAd();
                };
                ad->OnAdFullScreenContentFailed += [self, weak](ads::AdError e) {
                    Log::Info("Interstitial ad failed to open full screen content with error : " + e.ToString());
                    if (self && weak.lock() == self->interstitialAd) self->LoadInterstitialAd();
                };
            }
            // The first load uses the first unit, every later one the second.
            self->adUnitInterstitalID = self->adUnitInterstitalIDB;
        });
}

}  // namespace game
