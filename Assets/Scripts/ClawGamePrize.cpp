/*
 * Hands the one manager to the ClawBall base and its own reference.
 */
#include "Scripts/ClawGamePrize.h"

#include "Scripts/ClawGameManager.h"

namespace game {

ClawGamePrize::ClawGamePrize(ClawGameManager& manager, int prizeID) : ClawBall(&manager, prizeID), clawManager(manager) {}

}  // namespace game
