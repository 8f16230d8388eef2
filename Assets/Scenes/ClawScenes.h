#pragma once

namespace game {
// "MiniClawMachine": the free claw machine of the mini-game hub.
void RegisterMiniClawScene();
// "PrizeClaw": the prize claw machine after a race, for a claw coin.
void RegisterPrizeClawScene();
}  // namespace game
