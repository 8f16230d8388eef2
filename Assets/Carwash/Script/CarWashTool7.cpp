/*
 * Fades each wheel from 255 to 25 in 92 steps and routes both of its rewards through Event.
 */
#include "Carwash/Script/CarWashTool7.h"

#include "Carwash/Script/CarWashManager.h"

namespace game {

CarWashTool7::CarWashTool7() : FadeTool({"DirtWheel", 255, -2.5f, 25, false}) {}

void CarWashTool7::Stepped(int k) {
    // At 2.5 per step the alpha is exactly 150 after 42 steps, which does not count yet; step 43
    // gives 147.5 and pays.
    if (WheelStar[k] || WheelAlpha[k] >= kHalfClean) return;
    WheelStar[k] = true;
    Event();
}

void CarWashTool7::Done(int k) {
    WheelAlpha[k] = 0;  // clean
    Event();
}

void CarWashTool7::Event() {
    ++myCount;
    if (!carWashManager) return;
    carWashManager->SetStarRating();
    if (myCount == 4) carWashManager->SetStarRating();
}

}  // namespace game
