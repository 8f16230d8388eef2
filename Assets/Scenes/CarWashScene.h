#pragma once
// The car wash "CarWash": the wash bay, the truck with everything a wash takes off it, the eight
// tools, the tool tray, the star rating and the end buttons.
#include "platform/core/Scene.h"

namespace game {

void BuildCarWashScene(platform::Scene& scene);
void RegisterCarWashScene();

}  // namespace game
