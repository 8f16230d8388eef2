/*
 * Gives the egg's animator a random speed between 0.8 and 1.2 as it awakes.
 */
#include "Scripts/Egg.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

namespace game {

using namespace platform;

void Egg::Awake() {
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->speed = 1 + Random::Range(-0.2f, 0.2f);
}

}  // namespace game
