#pragma once
// The unlock panel of the wheels screen and the car selection: it comes up at once over the screen
// when the child cannot pay for an item, offers a rewarded advert, and goes away by itself after
// 5 s unless it is closed first. The screen's guard is handed back when the panel goes.
#include "platform/time/Routine.h"

namespace platform {
class CanvasGroup;
}

namespace game {

class UnlockPanel {
public:
    static constexpr float kLifeSeconds = 5;

    // ShowUnlock: up and blocking input after one frame, 5 s, then gone and `*guard` true again.
    static platform::Routine Show(platform::CanvasGroup* panel, bool* guard);
    // Gone at once: no longer blocking input, not interactable, alpha 0.
    static void Close(platform::CanvasGroup* panel);
    // What the back key asks: is anything of the panel still to be seen?
    static bool IsUp(const platform::CanvasGroup* panel);
};

}  // namespace game
