#pragma once
// The hose: held over a mud patch while the water runs, the mud washes down to a faint film that
// the brush takes off later; one star per patch.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool2 : public FadeTool<5> {
public:
    platform::Animator* Water = nullptr;  // "HoseOn" / "HoseOff"
    std::array<bool, 5>& StainDone = done;
    std::array<bool, 5>& RemoveStain = contact;
    std::array<float, 5>& StainAlpha = alpha;
    std::array<platform::Image*, 5>& Stain = image;

    CarWashTool2();
    void TurnOn(bool SetOn);

protected:
    void Done(int k) override;
};

}  // namespace game
