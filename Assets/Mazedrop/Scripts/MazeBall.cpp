/*
 * Follows one ball from the launch lane to a slot. ResetBall puts it back at the position saved in
 * Start and holds it kinematic; once the body is dynamic, FixedUpdate frees it whenever it rests
 * too long. GameStarted means it is still in the lane and ends at the "WallClose" trigger, while
 * landed_ ends the round at the first slot. Hits and the final reward are passed to
 * dropController.
 */
#include "Mazedrop/Scripts/MazeBall.h"

#include <string>

#include "Mazedrop/Scripts/MazeDrop.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace game {

using namespace platform;

namespace {

struct Slot {
    const char* name;
    int TargetStar, AddStars;
};
// Names count from 1 but TargetStar from 0, so "EndCollider3" gives index 2 and 50 stars.
constexpr Slot kSlots[MazeDrop::kSlots] = {
    {"EndCollider1", 0, 10}, {"EndCollider2", 1, 25}, {"EndCollider3", 2, 50},
    {"EndCollider4", 3, 25}, {"EndCollider5", 4, 10},
};

}  // namespace

// Returns false and leaves both outputs untouched when the name is not a slot.
bool MazeBall::SlotOf(const std::string& name, int& TargetStar, int& AddStars) {
    for (const Slot& s : kSlots)
        if (name == s.name) {
            TargetStar = s.TargetStar;
            AddStars = s.AddStars;
            return true;
        }
    return false;
}

void MazeBall::Start() {
    if (!_rt) _rt = &transform();
    origpos = _rt->localPosition().xy();
}

void MazeBall::ResetBall() {
    if (_rt) _rt->SetLocalPosition({origpos.x, origpos.y, 0});
    if (_rb) {
        // A kinematic body is not pulled by gravity, so the ball waits at the start; clearing both
        // velocities keeps the last round's motion out of the next.
        _rb->SetBodyType(RigidbodyType2D::Kinematic);
        _rb->SetVelocity({});
        _rb->SetAngularVelocity(0);
    }
    if (WallReset) WallReset->SetActive(false);
    GameStarted = true;
    landed_ = false;
    restSeconds_ = 0;
}

void MazeBall::FixedUpdate() {
    // Time spent held or landed must not count as resting, or the ball could be nudged right after
    // its release.
    if (!_rb || landed_ || _rb->bodyType() != RigidbodyType2D::Dynamic) {
        restSeconds_ = 0;
        return;
    }
    if (_rb->velocity().Length() >= kRestSpeed) {
        // Only unbroken rest counts: one step at kRestSpeed or faster starts the timing again.
        restSeconds_ = 0;
        return;
    }
    restSeconds_ += Time::fixedDeltaTime();
    if (restSeconds_ < kRestSeconds) return;
    // Resting off the slots: still in the lane it goes up again, on the board it hops sideways.
    restSeconds_ = 0;
    ++nudges_;
    if (GameStarted)
        _rb->SetVelocity({0, 20});
    else
        _rb->SetVelocity({(Random::Range(0, 2) == 0 ? -1.f : 1.f) * Random::Range(2.f, 3.f), 3.f});
}

void MazeBall::OnCollisionEnter2D(Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->name() == "AddPoints") {
        if (dropController) dropController->AddScore();
        // The state is checked first, so a bumper without a "Hit" animation still scores.
        if (auto* a = collision.gameObject->GetComponent<Animator>(); a && a->HasState("Hit"))
            a->Play("Hit", 0);
    }
    if (audioSource) audioSource->Play();
}

void MazeBall::OnTriggerEnter2D(Collider2D& other) {
    const std::string& name = other.gameObject().name();
    int TargetStar = 0, AddStars = 0;
    if (SlotOf(name, TargetStar, AddStars)) {
        // A ball touching two slots is paid for the first one only; ResetBall opens the slots
        // again.
        if (landed_) return;
        landed_ = true;
        if (_rb) {
            _rb->SetBodyType(RigidbodyType2D::Kinematic);
            _rb->SetVelocity({});
            _rb->SetAngularVelocity(0);
        }
        if (dropController) dropController->EndMazeDrop(AddStars, TargetStar);
    } else if (name == "WallClose" && GameStarted) {
        // The wall shuts the lane behind the ball, and from here a stuck ball is nudged sideways
        // instead of up.
        if (WallReset) WallReset->SetActive(true);
        GameStarted = false;
    }
}

}  // namespace game
