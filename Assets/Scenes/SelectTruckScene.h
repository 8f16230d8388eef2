#pragma once

namespace game {
// "SelectTruck": the car selection of the race flow.
void RegisterSelectTruckScene();
}
