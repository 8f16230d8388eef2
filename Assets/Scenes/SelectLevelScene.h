#pragma once

namespace game {
// "SelectLevel": the level selection.
void RegisterSelectLevelScene();
}
