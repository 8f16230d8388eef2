#pragma once
// A firecracker: the child's truck sets it off (quest kind 12).
#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace game {

class QuestController;

class Cracker : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::Animator* anim = nullptr;
    QuestController* questController = nullptr;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace game
