#pragma once

namespace game {
// "MiniCards": the memory eggs of the mini-game hub.
void RegisterEggsScene();
}  // namespace game
