#pragma once

namespace game {
// "MiniRPS": rock-paper-scissors against the game, in the mini-game hub.
void RegisterRpsScene();
}  // namespace game
