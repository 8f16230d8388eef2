#pragma once
// A hint, not a rule: while neither pedal has been held for a few seconds (the countdown counts),
// the gas pedal breathes, so a child who has not found it yet sees where to press. It stops at the
// first touch of a pedal, starts again after the same wait, and ends with the race.
#include "platform/core/Component.h"

namespace platform {
class Button;
}

namespace game {

class GameController;

class PedalHint : public platform::Behaviour {
public:
    GameController* race = nullptr;
    platform::Button* gas = nullptr;
    platform::Button* brake = nullptr;
    float idleSeconds = 3;   // game time without a pedal before the hint
    float amount = 0.08f;    // extra scale at the top of a breath
    float period = 0.9f;     // seconds of one breath

    bool pulsing() const { return pulsing_; }

protected:
    void LateUpdate() override;

private:
    float idle_ = 0, phase_ = 0;
    bool pulsing_ = false;
};

}  // namespace game
