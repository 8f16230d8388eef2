#pragma once
// The stain wash: held over a stain while the water runs, the stain fades away; one star each.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool1 : public FadeTool<5> {
public:
    platform::Animator* Water = nullptr;  // "StainWashOn" / "StainWashOff"
    std::array<bool, 5>& StainDone = done;
    std::array<bool, 5>& RemoveStain = contact;
    std::array<float, 5>& StainAlpha = alpha;
    std::array<platform::Image*, 5>& Stain = image;

    CarWashTool1();
    void TurnOn(bool SetOn);

protected:
    void Done(int k) override;
};

}  // namespace game
