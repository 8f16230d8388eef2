#pragma once
// The one advert manager of the run (tag "AdManager"): banners at the top of the screen,
// interstitials at scene changes (the first ready one, then every third), and rewarded adverts
// whose reward the screens collect by polling GiveReward. Every request is child-directed with
// the content rating G.
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"
#include "platform/core/Component.h"

namespace game {

class AdManager : public platform::Behaviour {
public:
    std::shared_ptr<platform::ads::BannerView> bannerView;
    std::shared_ptr<platform::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::ads::RewardedAd> rewardedAd;
    std::string adUnitInterstitalID;   // the unit of the next interstitial load
    std::string adUnitInterstitalIDB;  // the second unit, used from the second load on
    std::string adUnitBannerID;
    std::string adUnitRewardID;
    int InterstitialCounter = 2;  // interstitial requests since the last one shown
    bool GiveReward = false;      // watched to its reward, not yet collected by a screen
    int RewardedRequests = 0;     // "Rewarded" requests so far: a screen knows its own by the count
    int RewardedFor = 0;          // the request whose advert earned GiveReward
    bool BannerShowing = false;
    bool isInitialized = false;
    bool isTesting = false;  // the ads service's test units instead of ours
    bool ShowBanner = true;  // banners allowed on this device

    AdManager();

    // "Banner", "Interstitial" or "Rewarded"; anything else, and every call before the service has
    // initialised, does nothing.
    void ShowAd(const std::string& AdType);
    void HideAd();
    void ResetReward();

    // Set by Awake on the copy that arrived second and removes itself.
    bool isDuplicate() const { return duplicate_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RequestBanner();
    void LoadRewardedAd();
    void LoadInterstitialAd();
    bool duplicate_ = false;
};

}  // namespace game
