#pragma once
// A truck prize ball of the prize claw machine: the truck it shows is won when the claw takes it.
#include "Scripts/ClawBall.h"

namespace game {

class ClawGameManager;

class ClawGamePrize : public ClawBall {
public:
    ClawGamePrize(ClawGameManager& clawManager, int prizeID);
    ClawGameManager& clawManager;
};

}  // namespace game
