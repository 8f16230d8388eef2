#pragma once
// The rotating brush: it comes down by itself, sweeps over the truck and back, scrubbing off the
// foam and the last film of mud, then pays five stars in a row and goes up again.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
class RectTransform;
}  // namespace platform

namespace game {

class CarWashTool4 : public FadeTool<10> {
public:
    static constexpr int kDirt = 5;

    platform::Animator* anim = nullptr;        // "RotateBrushOn" / "RotateBrushOff"
    platform::RectTransform* rt = nullptr;     // the brush
    std::array<bool, 10>& BubblesDone = done;
    std::array<bool, 10>& ShowBubble = contact;
    std::array<float, 10>& BubbleAlpha = alpha;
    std::array<platform::Image*, 10>& Bubble = image;

    CarWashTool4();
    // Starts the sweep.
    void TurnOn();
    void StopSweep();

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    void Done(int k) override;

private:
    platform::Routine MoveBrush();
    platform::RoutineId sweep_ = 0;
};

}  // namespace game
