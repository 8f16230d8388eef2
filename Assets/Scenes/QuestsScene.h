#pragma once
// The daily quests screen "Quests".
#include "platform/core/Scene.h"

namespace game {

void BuildQuestsScene(platform::Scene& scene);
void RegisterQuestsScene();

}  // namespace game
