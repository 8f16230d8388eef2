#pragma once
// A prize ball of the free claw machine in the mini-game hub.
#include "Scripts/ClawBall.h"

namespace game {

class ClawManager;

class ClawPrize : public ClawBall {
public:
    ClawPrize(ClawManager& clawManager, int prizeID);
    ClawManager& clawManager;
};

}  // namespace game
