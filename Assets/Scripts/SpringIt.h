#pragma once
// A spring on the ground: throws any truck whose wheel lands on it, each truck again after 1 s.
#include <array>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace game {

class SpringIt : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;
    platform::Animator* anim = nullptr;
    std::array<bool, 3> AllowJump{true, true, true};  // one per CarID

    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Routine Rearm(int CarID);
};

}  // namespace game
