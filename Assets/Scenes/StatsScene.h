#pragma once
// The race statistics screen "Stats".
#include "platform/core/Scene.h"

namespace game {

void BuildStatsScene(platform::Scene& scene);
void RegisterStatsScene();

}  // namespace game
