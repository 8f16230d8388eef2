/*
 * Bursts a crate once, on its first touch by a child's wheel. The collision handler locks the
 * crate and reports to the quest at once, then hands over to a routine that does the visible part
 * half a second later.
 */
#include "Scripts/Crate.h"

#include "Scripts/PropNames.h"
#include "Scripts/QuestController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

void Crate::OnCollisionEnter2D(Collision2D& collision) {
    if (!isAvailable || !collision.gameObject || !props::IsChildWheel(collision.gameObject->name())) return;
    isAvailable = false;
    if (questController) questController->AddItem(14);
    StartRoutine(Burst());
}

Routine Crate::Burst() {
    co_await WaitForSeconds(0.5f);
    if (audioSource) audioSource->Play();
    // Trucks drive through what is left.
    if (boxCollider) boxCollider->SetTrigger(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // Each piece is activated before it is pushed.
    for (GameObject* piece : myChildren) {
        if (!piece) continue;
        piece->SetActive(true);
        // The upper bound is exclusive, so a runs from -20 to 19 and the force on each axis from
        // -400 to 380.
        int a = Random::Range(-20, 20);
        int b = Random::Range(-20, 20);
        if (auto* body = piece->GetComponent<Rigidbody2D>()) body->AddForce({20.f * a, 20.f * b});
    }
    Destroy(&gameObject(), 2.f);
}

}  // namespace game
