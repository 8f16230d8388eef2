/*
 * Ties a rewarded advert to the screen that asked for it. The waiting state lives in the caller's
 * CheckReward and request, which Request sets and Collect reads on each poll. Without an advert
 * manager Request changes neither, so no wait begins.
 */
#include "Scripts/RewardedUnlock.h"

#include "Scripts/AdManager.h"
#include "platform/core/GameObject.h"

namespace game {

AdManager* RewardedUnlock::Find(int showAds) {
    if (showAds != 1) return nullptr;
    platform::GameObject* holder = platform::GameObject::FindWithTag("AdManager");
    return holder ? holder->GetComponent<AdManager>() : nullptr;
}

void RewardedUnlock::Request(AdManager* adManager, bool& CheckReward, int& request) {
    if (!adManager) return;
    adManager->ShowAd("Rewarded");
    request = adManager->RewardedRequests;
    CheckReward = true;
}

bool RewardedUnlock::Collect(AdManager* adManager, bool& CheckReward, int request) {
    if (!CheckReward || !adManager || !adManager->GiveReward) return false;
    // Another screen's advert: its reward is left for that screen, this one keeps waiting.
    if (adManager->RewardedFor != request) return false;
    // Clearing both the wait and the manager's reward makes one advert pay out once; the next poll
    // stops at CheckReward.
    CheckReward = false;
    adManager->ResetReward();
    return true;
}

}  // namespace game
