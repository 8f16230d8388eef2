#pragma once
// The wheel cleaner: held on a muddy wheel, the mud comes off. A star when a wheel is half clean, one
// when it is clean, and a bonus star with the fourth of these, so the two wheels make five.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool7 : public FadeTool<2> {
public:
    static constexpr float kHalfClean = 150;

    platform::Animator* anim = nullptr;  // the cleaner's own look
    std::array<bool, 2>& WheelDone = done;
    std::array<bool, 2>& RunWheel = contact;
    std::array<float, 2>& WheelAlpha = alpha;
    std::array<platform::Image*, 2>& Wheel = image;
    std::array<bool, 2> WheelStar{};  // the half-clean star was paid

    CarWashTool7();

protected:
    void Stepped(int k) override;
    void Done(int k) override;

private:
    void Event();
};

}  // namespace game
