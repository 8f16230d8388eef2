/*
 * Settles which look a piece of scenery has, then reacts to collisions in two independent ways.
 * Any truck may release the rotation of a tall look, while only a child's wheel starts the smash.
 * The smash runs as a routine after a short wait and ends by destroying the object.
 */
#include "Scripts/Destructables.h"

#include <functional>
#include <string>

#include "Scripts/PropNames.h"
#include "Scripts/QuestController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"

namespace game {

using namespace platform;

int Destructables::RemapType(int type) {
    // Applied in turn, so a random pick lands on one of the final looks 9 … 14.
    if (type == 0) type = Random::Range(4, 9);
    // The upper bound is exclusive, so 4 becomes 9 or 10. A 0 that drew 4 above passes through
    // here too, while one that drew 6 ends as 12.
    if (type == 4) type = Random::Range(9, 11);
    if (type == 5) type = 11;
    if (type == 6) type = 12;
    if (type == 7) type = 13;
    if (type == 8) type = 14;
    return type;
}

void Destructables::Start() {
    DestructType = RemapType(DestructType);
    if (anim) anim->Play("Destruct" + std::to_string(DestructType));
}

void Destructables::OnCollisionEnter2D(Collision2D& collision) {
    if (!collision.gameObject) return;
    const std::string& who = collision.gameObject->name();
    // The tall ones may topple, whoever bumps them first.
    if (unfreez && DestructType >= 12 && DestructType <= 14 && props::IsAnyTruck(who)) {
        // This stands before the isAvailable test, so toppling does not use up the smash.
        unfreez = false;
        if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetFreezeRotation(false);
    }
    if (!isAvailable || !props::IsChildWheel(who)) return;
    isAvailable = false;
    if (DestructType == kSnowman && questController) questController->AddItem(13);
    StartRoutine(Smash());
}

Routine Destructables::Smash() {
    co_await WaitForSeconds(0.5f);
    if (audioSource) audioSource->Play();
    // The whole prop, colliders on children included, leaves the trucks' way.
    std::function<void(GameObject&)> moveLayer = [&](GameObject& g) {
        // Children are visited recursively, which is why the lambda is held in a std::function it
        // can call by name.
        g.SetLayer(kSmashedLayer);
        for (Transform* c : g.transform().children()) moveLayer(c->gameObject());
    };
    moveLayer(gameObject());
    if (anim) anim->Play("DestructPoof");
    Destroy(&gameObject(), 0.5f);
}

}  // namespace game
