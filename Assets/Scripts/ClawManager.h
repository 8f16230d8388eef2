#pragma once
// The free claw machine of the mini-game hub: a heap of prize balls with pictures of animals, toys
// and fruit, one grab a turn; the quest "play the claw machine" counts when the prize is shown.
// Playing again goes through the loading screen, leaving goes back to the hub.
#include <vector>

#include "Scripts/ClawMachine.h"

namespace platform {
class Sprite;
}

namespace game {

class ClawManager : public ClawMachine {
public:
    // The pictures, at least one per prize, shuffled every turn: picture i goes to prize i, so with
    // more pictures than prizes each turn shows another selection.
    std::vector<const platform::Sprite*> PrizeSprites;

    ClawManager();
    // Shuffles in place: for each i, swaps entry i with a random entry from i to the end.
    static void reshuffle(std::vector<const platform::Sprite*>& PrizeShuffle);

protected:
    void SetUpPrizes() override;
};

}  // namespace game
