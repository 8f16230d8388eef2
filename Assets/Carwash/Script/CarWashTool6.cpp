/*
 * Fades wax from 255 to 0 in 51 steps, then plays the spot's sparkle and pays a star.
 */
#include "Carwash/Script/CarWashTool6.h"

#include "Carwash/Script/CarWashManager.h"
#include "platform/anim/Animator.h"

namespace game {

using namespace platform;

CarWashTool6::CarWashTool6() : FadeTool({"Wax", 255, -5, 0, false}) {}

void CarWashTool6::TurnOn(bool SetOn) {
    IsOn = SetOn;
    if (anim) anim->Play(SetOn ? "PolishOn" : "PolishOff");
}

// The sparkle is looked up here because Done receives only the index, not the collider. A spot
// without children keeps a null entry, which Done skips.
void CarWashTool6::Met(int k, Collider2D& other) {
    const auto& kids = other.transform().children();
    if (!kids.empty()) StarAnim[k] = kids.front()->gameObject().GetComponent<Animator>();
}

void CarWashTool6::Done(int k) {
    if (StarAnim[k]) StarAnim[k]->Play("SparkleOn");
    ++myCount;
    if (carWashManager) carWashManager->SetStarRating();
}

}  // namespace game
