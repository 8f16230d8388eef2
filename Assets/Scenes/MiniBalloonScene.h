#pragma once

namespace game {
// "MiniBalloon": the balloon pop mini-game of the hub.
void RegisterMiniBalloonScene();
}  // namespace game
