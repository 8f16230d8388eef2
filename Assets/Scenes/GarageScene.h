#pragma once

namespace game {
// "Garage": the three-tab garage screen.
void RegisterGarageScene();
}
