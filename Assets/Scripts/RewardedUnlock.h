#pragma once
// A rewarded advert as one screen awaits it (the truck screens' free unlocks, the star window's
// stars): the screen finds the advert manager when it starts (only with adverts on), asks for the
// advert, and polls every frame until the reward of its own request has come. A reward earned by
// another request in the same scene is never taken for this one.
namespace game {

class AdManager;

class RewardedUnlock {
public:
    // The advert manager of the run when there is one and `showAds` is 1, else null.
    static AdManager* Find(int showAds);
    // WatchAd: asks for the "Rewarded" advert and starts waiting for its reward; `request` keeps
    // which request is this screen's.
    static void Request(AdManager* adManager, bool& CheckReward, int& request);
    // The reward check: true once, when the reward of `request` has come (it is collected then).
    static bool Collect(AdManager* adManager, bool& CheckReward, int request);
};

}  // namespace game
