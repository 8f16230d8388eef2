#pragma once
// The timed event screen "Event".
#include "platform/core/Scene.h"

namespace game {

void BuildEventScene(platform::Scene& scene);
void RegisterEventScene();

}  // namespace game
