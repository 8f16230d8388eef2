#pragma once
// The polish: rubbed over a waxed spot, the wax buffs away and the spot sparkles; one star each.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool6 : public FadeTool<5> {
public:
    platform::Animator* anim = nullptr;  // "PolishOn" / "PolishOff"
    std::array<bool, 5>& WaxDone = done;
    std::array<bool, 5>& WaxIt = contact;
    std::array<float, 5>& WaxAlpha = alpha;
    std::array<platform::Image*, 5>& Wax = image;
    std::array<platform::Animator*, 5> StarAnim{};  // the sparkle of each spot, its first child

    CarWashTool6();
    void TurnOn(bool SetOn);

protected:
    void Met(int k, platform::Collider2D& other) override;
    void Done(int k) override;
};

}  // namespace game
