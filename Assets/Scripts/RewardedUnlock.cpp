#include "Scripts/RewardedUnlock.h"

#include "Scripts/AdManager.h"
#include "platform/core/GameObject.h"

namespace game {

AdManager* RewardedUnlock::Find(int showAds) {
    if (showAds != 1) return nullptr;
    platform::GameObject* holder = platform::GameObject::FindWithTag("AdManager");
    return holder ? holder->GetComponent<AdManager>() : nullptr;
}

void RewardedUnlock::Request(AdManager* adManager, bool& CheckReward) {
    if (!adManager) return;
    adManager->ShowAd("Rewarded");
    CheckReward = true;
}

bool RewardedUnlock::Collect(AdManager* adManager, bool& CheckReward) {
    if (!CheckReward || !adManager || !adManager->GiveReward) return false;
    CheckReward = false;
    adManager->ResetReward();
    return true;
}

}  // namespace game
