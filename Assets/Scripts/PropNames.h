#pragma once
// Which truck part touched a prop, by the collider object's name.
#include <string>

namespace game::props {

// "WheelBack" or "WheelFront": the child's wheels.
inline bool IsChildWheel(const std::string& n) { return n == "WheelBack" || n == "WheelFront"; }
// The child's wheels or "CarBody".
inline bool IsChildTruck(const std::string& n) { return IsChildWheel(n) || n == "CarBody"; }
inline bool IsOpponentWheel(const std::string& n) { return n == "opWheelBack" || n == "opWheelFront"; }
// Any part of any truck, under either naming.
inline bool IsAnyTruck(const std::string& n) {
    return IsChildTruck(n) || IsOpponentWheel(n) || n == "opCarBody";
}

}  // namespace game::props
