#pragma once
// The wax: rubbed over a spot, a creamy wax layer builds up on it; one star per spot.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool5 : public FadeTool<5> {
public:
    platform::Animator* anim = nullptr;  // "WaxOn" / "WaxOff"
    std::array<bool, 5>& WaxDone = done;
    std::array<bool, 5>& WaxIt = contact;
    std::array<float, 5>& WaxAlpha = alpha;
    std::array<platform::Image*, 5>& Wax = image;

    CarWashTool5();
    void TurnOn(bool SetOn);

protected:
    void Done(int k) override;
};

}  // namespace game
