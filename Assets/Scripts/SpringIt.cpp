/*
 * Turns a wheel's trigger contact into a jump of the truck that is the wheel's parent, with a flag
 * per CarID holding off repeats.
 */
#include "Scripts/SpringIt.h"

#include "Scripts/CarController.h"
#include "Scripts/PropNames.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

using namespace platform;

void SpringIt::OnTriggerEnter2D(Collider2D& other) {
    const std::string& who = other.gameObject().name();
    if (!props::IsChildWheel(who) && !props::IsOpponentWheel(who)) return;
    Transform* parent = other.transform().parent();
    CarController* car = parent ? parent->gameObject().GetComponent<CarController>() : nullptr;
    if (!car) return;
    int id = car->CarID;
    // The range is tested first because CarID indexes AllowJump directly; an id of 3 is ignored.
    if (id < 0 || id >= static_cast<int>(AllowJump.size()) || !AllowJump[id]) return;
    // Cleared before the jump, so the truck's other wheel can't throw it again during the wait.
    AllowJump[id] = false;
    if (audioSource) audioSource->Play();
    if (anim) anim->Play("SpringOn");
    car->JumpCar();
    StartRoutine(Rearm(id));
}

Routine SpringIt::Rearm(int CarID) {
    co_await WaitForSeconds(1.f);
    AllowJump[CarID] = true;
}

}  // namespace game
