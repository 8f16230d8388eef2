/*
 * Start keeps the ball in one race of three, and the child's truck can then collect it once for
 * the quest controller.
 */
#include "Scripts/MazeBallCollect.h"

#include "Scripts/PropNames.h"
#include "Scripts/QuestController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"

namespace game {

using namespace platform;

void MazeBallCollect::Start() {
    if (Random::Range(0, 3) != 0) {
        isAvailable = false;
        Destroy(&gameObject());
        return;
    }
    if (!questController)
        if (Transform* parent = transform().parent())
            questController = parent->gameObject().GetComponentInParent<QuestController>();
}

void MazeBallCollect::OnTriggerEnter2D(Collider2D& other) {
    if (!isAvailable || !props::IsChildTruck(other.gameObject().name())) return;
    // Cleared before anything else, so another touch during the second before the object is
    // destroyed does not count the ball again.
    isAvailable = false;
    if (questController) questController->AddMazeBall();
    if (anim) anim->Play("MazeBallOff");
    Destroy(&gameObject(), 1.f);
}

}  // namespace game
