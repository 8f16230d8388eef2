/*
 * Time without a pedal builds up in idle_, and once it reaches idleSeconds a cosine wave drives
 * the gas pedal's scale.
 */
#include "Scripts/PedalHint.h"

#include <cmath>

#include "Scripts/GameController.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace game {

using namespace platform;

void PedalHint::LateUpdate() {
    if (!gas) return;
    const bool held = gas->isPressed() || (brake && brake->isPressed());
    // No race counts as a finished one, so the hint stays off.
    const bool over = !race || race->GameOver;
    idle_ = held || over ? 0 : idle_ + Time::deltaTime();
    const bool was = pulsing_;
    pulsing_ = idle_ >= idleSeconds;
    if (!pulsing_) {
        if (was) gas->transform().SetLocalScale({1, 1, 1});
        phase_ = 0;
        return;
    }
    phase_ += Time::deltaTime() / period;
    phase_ -= std::floor(phase_);
    // Starts and ends at 1, so breaths join smoothly; amount 0.08 peaks at 1.08 when phase_ is
    // 0.5.
    const float s = 1 + amount * 0.5f * (1 - std::cos(phase_ * 6.2831853f));
    gas->transform().SetLocalScale({s, s, 1});
}

}  // namespace game
