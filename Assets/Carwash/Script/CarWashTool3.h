#pragma once
// The soap bubbles: foam grows on every bubble spot the tool has touched, and goes on growing while
// any finger is down even after the tool has moved on; a star for every second bubble full.
#include <array>

#include "Carwash/Script/FadeTool.h"

namespace platform {
class Animator;
}

namespace game {

class CarWashTool3 : public FadeTool<10> {
public:
    std::array<bool, 10>& BubblesDone = done;
    std::array<bool, 10>& ShowBubble = contact;
    std::array<float, 10>& BubbleAlpha = alpha;
    std::array<platform::Image*, 10>& Bubble = image;

    CarWashTool3();

protected:
    void Done(int k) override;
};

}  // namespace game
