#pragma once
// One egg of the memory game: which dinosaur it hides and whether it is cracked open. Each egg
// rocks at its own pace, so a board of eggs never wobbles in step.
#include "platform/core/Component.h"

namespace game {

class Egg : public platform::Behaviour {
public:
    int EggID = 0;  // the picture number
    bool isOpen = false;

protected:
    void Awake() override;
};

}  // namespace game
