/*
 * Lets the child's truck set off the cracker once: the quest counts it, sound and animation play,
 * and the object goes two seconds later.
 */
#include "Scripts/Cracker.h"

#include "Scripts/PropNames.h"
#include "Scripts/QuestController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

using namespace platform;

void Cracker::OnTriggerEnter2D(Collider2D& other) {
    if (!isAvailable || !props::IsChildTruck(other.gameObject().name())) return;
    // Cleared first, so another entry during those two seconds counts nothing.
    isAvailable = false;
    if (questController) questController->AddItem(12);
    if (audioSource) audioSource->Play();
    if (anim) anim->Play("CrackerOn");
    Destroy(&gameObject(), 2.f);
}

}  // namespace game
