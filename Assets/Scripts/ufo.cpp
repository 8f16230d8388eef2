/*
 * Picks a variant number at start and builds the animation names from it, so the flight matches
 * the idle pose: bird 2 goes from "Bird2" to "Bird2Fly", saucer 3 from "ufo3" to "ufo3fly".
 * isAvailable is cleared at the first pass and not set again here.
 */
#include "Scripts/ufo.h"

#include <string>

#include "Scripts/PropNames.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"

namespace game {

using namespace platform;

void ufo::Start() {
    // Two kinds of bird, three of saucer.
    UFOType = 1 + Random::Range(0, isBird ? 2 : 3);
    if (anim) anim->Play((isBird ? "Bird" : "ufo") + std::to_string(UFOType));
}

void ufo::OnTriggerEnter2D(Collider2D& other) {
    if (!isAvailable || !props::IsChildTruck(other.gameObject().name())) return;
    isAvailable = false;
    if (audioSource) audioSource->Play();
    if (anim) anim->Play(isBird ? "Bird" + std::to_string(UFOType) + "Fly" : "ufo" + std::to_string(UFOType) + "fly");
}

}  // namespace game
