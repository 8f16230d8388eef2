/*
 * Picks a random sprite at start, then uses isAvailable to gate the collision sound until a timed
 * routine opens it again.
 */
#include "Scripts/ShippingContainer.h"

#include "Scripts/PropNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

void ShippingContainer::Start() {
    int k = Random::Range(0, static_cast<int>(containerSprite.size()));
    // With no sprites, no index passes the test, so the renderer keeps the picture it has.
    if (spriteRenderer && k < static_cast<int>(containerSprite.size())) spriteRenderer->SetSprite(containerSprite[k]);
}

void ShippingContainer::OnCollisionEnter2D(Collision2D& collision) {
    if (!isAvailable || !audioSource || !collision.gameObject ||
        !props::IsChildTruck(collision.gameObject->name()))
        return;
    // Cleared before the wait starts, so further contacts neither restart the sound nor start a
    // second Rearm.
    isAvailable = false;
    audioSource->Play();
    StartRoutine(Rearm());
}

Routine ShippingContainer::Rearm() {
    co_await WaitForSeconds(2.f);
    isAvailable = true;
}

}  // namespace game
