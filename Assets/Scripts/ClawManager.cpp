/*
 * Gives the claw machine its rules and deals shuffled pictures onto the prizes at the start; the
 * base class then runs the turn.
 */
#include "Scripts/ClawManager.h"

#include <utility>

#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

namespace {
ClawRules FreeMachineRules() {
    ClawRules r;
    r.questKind = "7";
    r.questBeforeWait = false;
    r.hideBackAtFinish = true;
    r.interstitialOnLeave = true;
    r.endOfFrameWait = true;
    r.backScene = "Mini";
    return r;
}
}  // namespace

ClawManager::ClawManager() : ClawMachine(FreeMachineRules()) {}

void ClawManager::reshuffle(std::vector<const Sprite*>& PrizeShuffle) {
    const int n = static_cast<int>(PrizeShuffle.size());
    // Place i swaps with itself or a later one, so pictures are reordered, never lost or doubled.
    for (int i = 0; i < n; ++i) std::swap(PrizeShuffle[i], PrizeShuffle[Random::Range(i, n)]);
}

void ClawManager::SetUpPrizes() {
    reshuffle(PrizeSprites);
    if (PrizeSprites.empty()) return;
    // Pictures repeat when prizes outnumber them: with 3 pictures, prize 4 shows picture 1.
    for (size_t i = 0; i < PrizesImages.size(); ++i)
        if (PrizesImages[i]) PrizesImages[i]->SetSprite(PrizeSprites[i % PrizeSprites.size()]);
}

}  // namespace game
