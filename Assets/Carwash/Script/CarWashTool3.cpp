/*
 * Grows foam from 0 to 255 in 51 steps and pays on even counts, so ten bubbles give the five
 * stars.
 */
#include "Carwash/Script/CarWashTool3.h"

#include "Carwash/Script/CarWashManager.h"

namespace game {

CarWashTool3::CarWashTool3() : FadeTool({"Bubbles", 0, 5, 255, true}) {}

void CarWashTool3::Done(int) {
    ++myCount;
    if (myCount % 2 == 0 && carWashManager) carWashManager->SetStarRating();
}

}  // namespace game
