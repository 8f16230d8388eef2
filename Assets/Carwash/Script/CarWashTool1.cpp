/*
 * Sets up the stain fade, from 225 down by 3 per physics step to 20, which takes 69 steps of
 * contact, and pays a star for each finished stain.
 */
#include "Carwash/Script/CarWashTool1.h"

#include "Carwash/Script/CarWashManager.h"
#include "platform/anim/Animator.h"

namespace game {

CarWashTool1::CarWashTool1() : FadeTool({"Stain", 225, -3, 20, false}) {}

void CarWashTool1::TurnOn(bool SetOn) {
    IsOn = SetOn;
    if (Water) Water->Play(SetOn ? "StainWashOn" : "StainWashOff");
}

void CarWashTool1::Done(int k) {
    // FadeTool shows the alpha after Done returns, so this takes the stain from 20 to invisible in
    // the same step.
    StainAlpha[k] = 0;  // washed off
    ++myCount;
    if (carWashManager) carWashManager->SetStarRating();
}

}  // namespace game
