#pragma once
// A flying saucer or a bird by the track: flies off when the child's truck comes through.
#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace game {

class ufo : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::Animator* anim = nullptr;
    bool isBird = false;
    int UFOType = 1;

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    void Start() override;
};

}  // namespace game
