/*
 * Passes the manager to the base ball and keeps it typed.
 */
#include "Scripts/ClawPrize.h"

#include "Scripts/ClawManager.h"

namespace game {

ClawPrize::ClawPrize(ClawManager& manager, int prizeID) : ClawBall(&manager, prizeID), clawManager(manager) {}

}  // namespace game
