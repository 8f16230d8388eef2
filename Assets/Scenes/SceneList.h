#pragma once

namespace game {
// Every screen of the game, registered by name with the scene manager.
void RegisterAllScenes();
}
