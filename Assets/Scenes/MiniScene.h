#pragma once
// The mini-game hub "Mini".
#include "platform/core/Scene.h"

namespace game {

void BuildMiniScene(platform::Scene& scene);
void RegisterMiniScene();

}  // namespace game
