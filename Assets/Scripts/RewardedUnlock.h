#pragma once
// The rewarded advert that unlocks an item for free, as the truck screens share it: the screen
// finds the advert manager when it starts (only with adverts on), asks for the advert, and polls
// every frame until the reward has come.
namespace game {

class AdManager;

class RewardedUnlock {
public:
    // The advert manager of the run when there is one and `showAds` is 1, else null.
    static AdManager* Find(int showAds);
    // WatchAd: asks for the "Rewarded" advert and starts waiting for its reward.
    static void Request(AdManager* adManager, bool& CheckReward);
    // The reward check: true once, when the awaited reward has come (it is collected then).
    static bool Collect(AdManager* adManager, bool& CheckReward);
};

}  // namespace game
