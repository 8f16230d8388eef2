#pragma once

namespace game {
// "MiniJigsaw": the nine-piece jigsaw of the mini-game hub.
void RegisterJigsawScene();
}  // namespace game
