#include "Carwash/Script/CarWashTool2.h"

#include "Carwash/Script/CarWashManager.h"
#include "platform/anim/Animator.h"

namespace game {

CarWashTool2::CarWashTool2() : FadeTool({"Dirt", 255, -2.5f, 100, false}) {}

void CarWashTool2::TurnOn(bool SetOn) {
    IsOn = SetOn;
    if (Water) Water->Play(SetOn ? "HoseOn" : "HoseOff");
}

void CarWashTool2::Done(int) {
    ++myCount;  // the film stays at 100 until the brush
    if (carWashManager) carWashManager->SetStarRating();
}

}  // namespace game
