/*
 * Builds wax up from 0 to 255 in 51 steps of contact; the finished layer stays fully opaque and
 * pays one star.
 */
#include "Carwash/Script/CarWashTool5.h"

#include "Carwash/Script/CarWashManager.h"
#include "platform/anim/Animator.h"

namespace game {

CarWashTool5::CarWashTool5() : FadeTool({"Wax", 0, 5, 255, false}) {}

void CarWashTool5::TurnOn(bool SetOn) {
    IsOn = SetOn;
    if (anim) anim->Play(SetOn ? "WaxOn" : "WaxOff");
}

void CarWashTool5::Done(int) {
    ++myCount;
    if (carWashManager) carWashManager->SetStarRating();
}

}  // namespace game
