#pragma once
// A balloon by the track, in one of seven colours: the child's truck pops it (quest kind 15).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AudioSource;
class SpriteRenderer;
}  // namespace platform

namespace game {

class QuestController;

class BallonGame : public platform::Behaviour {
public:
    bool isAvailable = true;
    platform::AudioSource* audioSource = nullptr;
    platform::Animator* anim = nullptr;
    QuestController* questController = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;

    // Tint of colour k, 1 … 7.
    static platform::Color Tint(int k);

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    void Start() override;
};

}  // namespace game
