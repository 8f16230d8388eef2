#pragma once
// The race scene "Game": camera and backdrops, the track of the level, three trucks, the race
// canvas with its pedals, extra buttons, star counter, pause menu and results.
#include "platform/core/Scene.h"

namespace game {

// Builds the scene's objects; the race controller starts the race when the scene starts.
void BuildGameScene(platform::Scene& scene);
void RegisterGameScene();

}  // namespace game
