/*
 * Shows a randomly chosen parked car and swaps it for its crushed look when a child's wheel first
 * hits it. The index drawn at the start is kept, so both looks belong to the same car.
 */
#include "Scripts/CrushCar.h"

#include "Scripts/CameraController.h"
#include "Scripts/PropNames.h"
#include "Scripts/StarCounter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

void CrushCar::Start() {
    RndCrush = Random::Range(0, static_cast<int>(CrushedCar.size()));
    // Fails for an empty list, which leaves the renderer's own sprite in place.
    if (spriteRenderer && RndCrush < static_cast<int>(CrushedCar.size()))
        spriteRenderer->SetSprite(CrushedCar[RndCrush]);
    if (Camera* cam = Camera::main()) camController = cam->gameObject().GetComponent<CameraController>();
}

void CrushCar::OnCollisionEnter2D(Collision2D& collision) {
    if (!isAvailable || !collision.gameObject || !props::IsChildWheel(collision.gameObject->name())) return;
    isAvailable = false;
    if (audioSource) audioSource->Play();
    // Checked against the second list separately, since it may be shorter than the first.
    if (spriteRenderer && RndCrush >= 0 && RndCrush < static_cast<int>(CrushedCarB.size()))
        spriteRenderer->SetSprite(CrushedCarB[RndCrush]);
    // Three icons worth 10 stars; the counter reports the crush to the quest counter.
    if (starCounter) starCounter->RunStar(transform().position(), 3);
    if (camController) camController->ShakeIt();
}

}  // namespace game
