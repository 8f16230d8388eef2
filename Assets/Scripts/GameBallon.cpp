/*
 * Gives a balloon a random tint at the start, then pops it at the first touch of the child's
 * truck, counts it for the quest and removes it.
 */
#include "Scripts/GameBallon.h"

#include <array>

#include "Scripts/PropNames.h"
#include "Scripts/QuestController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

Color BallonGame::Tint(int k) {
    static constexpr std::array<Color, 7> kTints{
        Color::Bytes(0, 0, 255),    Color::Bytes(255, 255, 0),  Color::Bytes(60, 255, 0),
        Color::Bytes(0, 255, 230),  Color::Bytes(0, 125, 255),  Color::Bytes(165, 90, 255),
        Color::Bytes(255, 90, 225),
    };
    return kTints[static_cast<size_t>(std::clamp(k, 1, 7) - 1)];
}

void BallonGame::Start() {
    int k = Random::Range(1, 8);
    if (spriteRenderer) spriteRenderer->color = Tint(k);
}

void BallonGame::OnTriggerEnter2D(Collider2D& other) {
    if (!isAvailable || !props::IsChildTruck(other.gameObject().name())) return;
    // Cleared before anything else: the balloon stays for another second while its pop and sound
    // play, and a second touch in that time must not count again.
    isAvailable = false;
    if (questController) questController->AddItem(15);
    if (anim) anim->Play("BalloonPop");
    if (audioSource) audioSource->Play();
    Destroy(&gameObject(), 1.f);
}

}  // namespace game
