/*
 * Turns by a share of the frame time on each update and, with a bobHeight, moves y along a sine.
 */
#include "Scripts/Spinner.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

void Spinner::Start() { baseY_ = transform().localPosition().y; }

void Spinner::Update() {
    t_ += Time::deltaTime();
    transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * Time::deltaTime());
    if (bobHeight != 0) {
        Vec3 p = transform().localPosition();
        // Set from baseY_ rather than added to y, so no drift builds up: at 2 bobs per second, t_
        // = 0.125 gives sin(π/2), the full bobHeight.
        p.y = baseY_ + bobHeight * std::sin(t_ * bobPerSecond * 2 * mathf::kPi);
        transform().SetLocalPosition(p);
    }
}

}  // namespace game
