#pragma once
// The music player object the start-up scene places: tag "Music", a looping source on the music
// group whose scene clip is the first track, and the three tracks in play order.
#include "platform/core/Scene.h"

namespace game {

// Shaped as a platform::Template, so it also works with Instantiate.
platform::GameObject& MakeMusicPlayer(platform::Scene& scene, platform::GameObject* parent = nullptr);

}  // namespace game
