#pragma once
// The car wash's truck: the four bodies, the wheels and the named targets the tools find on it
// (branches with leaves, stains, mud, foam spots, wax spots, muddy wheels), in the truck's own units
// around the middle of its body.
#include <array>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {
class Animator;
class GameObject;
class RectTransform;
}  // namespace platform

namespace game::carwash {

struct WashTruck {
    platform::RectTransform* main = nullptr;  // drives in
    platform::Animator* look = nullptr;       // "Truck1" … "Truck4", and each with "Win"
    std::array<platform::RectTransform*, 2> wheels{};
    std::array<platform::Template, 4> bodies{};
};

// Builds the truck under `parent`, parked off screen to the left.
WashTruck MakeWashTruck(platform::GameObject& parent);

}  // namespace game::carwash
