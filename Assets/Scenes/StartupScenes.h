#pragma once

namespace game {
// "Init" (the start-up screen) and "LoadGame" (the loading screen).
void RegisterStartupScenes();
}
