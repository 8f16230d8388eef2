#pragma once
// The blink of a large truck picture, counted in physics steps: the second picture shows for 15
// steps in every 91. Each truck screen keeps its own counter and calls this every physics step.
#include <array>

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace game {

class TruckBlink {
public:
    static constexpr int kOpenSteps = 90;   // above this the second picture shows
    static constexpr int kShutSteps = 15;   // ... and this many steps later the first is back

    static void Step(int& blinkCounter, platform::Image* picture,
                     const std::array<const platform::Sprite*, 2>& truckSprites);
};

}  // namespace game
