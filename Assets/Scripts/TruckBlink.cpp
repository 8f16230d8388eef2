/*
 * Counts steps in the caller's counter: the 91st shows the second picture and restarts at 0, and
 * count 15 brings the first back.
 */
#include "Scripts/TruckBlink.h"

#include "platform/ui/Image.h"

namespace game {

void TruckBlink::Step(int& blinkCounter, platform::Image* picture,
                      const std::array<const platform::Sprite*, 2>& truckSprites) {
    ++blinkCounter;
    if (blinkCounter > kOpenSteps) {
        if (picture) picture->SetSprite(truckSprites[1]);
        blinkCounter = 0;
    }
    if (blinkCounter == kShutSteps && picture) picture->SetSprite(truckSprites[0]);
}

}  // namespace game
