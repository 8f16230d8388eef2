#include "Scripts/ClawBall.h"

#include "Scripts/ClawMachine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

using namespace platform;

void ClawBall::OnCollisionEnter2D(Collision2D& collision) {
    if (!machine_ || !machine_->clawAvailable || !collision.gameObject || !collision.gameObject->CompareTag("Claw"))
        return;
    // 1. Out of the physics: it stops where it is in this very step and pushes nothing on the way up.
    if (auto* circle = gameObject().GetComponent<CircleCollider2D>()) {
        circle->SetEnabled(false);
        Destroy(circle);
    }
    if (auto* body = gameObject().GetComponent<Rigidbody2D>()) {
        body->SetBodyType(RigidbodyType2D::Static);
        body->SetEnabled(false);
        Destroy(body);
    }
    // 2. Hanging in the claw.
    transform().SetParent(machine_->Grabber, true);
    const Vec3 p = transform().localPosition();
    transform().SetLocalPosition({0, ClawMachine::kHeldBelow, p.z});
    // 3.
    machine_->GrabIt(PrizeID);
}

}  // namespace game
