#pragma once

namespace game {
// "Wheels": the wheels and antenna screen.
void RegisterWheelsScene();
}
