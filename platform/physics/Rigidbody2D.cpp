/*
 * Puts an engine component in front of a Box2D body that may or may not exist at any moment.
 * Settings are written to the shared State first and copied to the b2Body when there is one, so
 * they can be set before the body is made. Motion is read from the live body, with the stored
 * values or the transform as fallback. Making, removing and retyping the body, and working out its
 * mass, are left to PhysicsWorld. Angles are degrees on this side and radians in Box2D, converted
 * at each call.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace platform {

using physics_detail::B;
using physics_detail::kDeg;
using physics_detail::kRad;
using physics_detail::PhysicsWorld;
using physics_detail::V;

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<State>()) { PhysicsWorld::Get(); }
Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : Rigidbody2D() { state_->type = type; }
// The state is still alive here, because members are destroyed only after the destructor body has
// run.
Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Get().RemoveBody(*this, true); }

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(*this, false); }

b2Body* Rigidbody2D::body() const { return state_->body; }

RigidbodyType2D Rigidbody2D::bodyType() const { return state_->type; }
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Stored before Reconcile, which works from the state. During contact delivery only this value
    // changes, so bodyType() can differ from the live body for a while.
    state_->type = type;
    auto& w = PhysicsWorld::Get();
    if (!w.delivering()) w.Reconcile(*this);
}

Vec2 Rigidbody2D::position() const {
    return state_->body ? V(state_->body->GetPosition()) : transform().position().xy();
}
void Rigidbody2D::SetPosition(Vec2 p) {
    // The held position moves along, or frozen axes would still refer to the old place.
    state_->heldPosition = p;
    if (b2Body* b = state_->body) {
        b->SetTransform(B(p), b->GetAngle());
        // SetTransform does not wake a sleeping body.
        b->SetAwake(true);
    } else {
        // The body is flat, so the object's z is kept.
        transform().SetPosition({p.x, p.y, transform().position().z});
    }
}
float Rigidbody2D::rotation() const { return state_->body ? state_->body->GetAngle() * kDeg : transform().rotation(); }
void Rigidbody2D::SetRotation(float degrees) {
    if (b2Body* b = state_->body) {
        b->SetTransform(b->GetPosition(), degrees * kRad);
        b->SetAwake(true);
    } else {
        transform().SetRotation(degrees);
    }
}

Vec2 Rigidbody2D::velocity() const { return state_->body ? V(state_->body->GetLinearVelocity()) : state_->velocity; }
void Rigidbody2D::SetVelocity(Vec2 v) {
    state_->velocity = v;
    if (b2Body* b = state_->body) b->SetLinearVelocity(B(v));
}
float Rigidbody2D::angularVelocity() const {
    return state_->body ? state_->body->GetAngularVelocity() * kDeg : state_->angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    state_->angularVelocity = degreesPerSecond;
    if (b2Body* b = state_->body) b->SetAngularVelocity(degreesPerSecond * kRad);
}

float Rigidbody2D::mass() const { return state_->mass; }
void Rigidbody2D::SetMass(float kg) {
    // Mass stays positive: 0, negative values and NaN all fail the comparison and become 0.0001
    // kg.
    state_->mass = kg > 1e-4f ? kg : 1e-4f;
    state_->massDirty = true;
    PhysicsWorld::Get().RefreshMass(*this);
}
// Box2D gives inertia about the body's origin, so the parallel-axis term is taken off. With 20
// about the origin, mass 2 and the centre 3 m away, the result is 20 - 2 * 9 = 2.
float Rigidbody2D::inertia() const { return state_->body ? state_->body->GetInertia() - state_->body->GetMass() * state_->body->GetLocalCenter().LengthSquared() : 0.f; }
Vec2 Rigidbody2D::worldCenterOfMass() const {
    return state_->body ? V(state_->body->GetWorldCenter()) : transform().position().xy();
}
float Rigidbody2D::gravityScale() const { return state_->gravityScale; }
void Rigidbody2D::SetGravityScale(float s) {
    state_->gravityScale = s;
    if (b2Body* b = state_->body) b->SetGravityScale(s);
}
float Rigidbody2D::drag() const { return state_->drag; }
void Rigidbody2D::SetDrag(float d) {
    state_->drag = d;
    if (b2Body* b = state_->body) b->SetLinearDamping(d);
}
float Rigidbody2D::angularDrag() const { return state_->angularDrag; }
void Rigidbody2D::SetAngularDrag(float d) {
    state_->angularDrag = d;
    if (b2Body* b = state_->body) b->SetAngularDamping(d);
}

int Rigidbody2D::constraints() const { return state_->constraints; }
void Rigidbody2D::SetConstraints(int flags) {
    // Unknown bits are dropped: 12 is stored as 4, rotation only.
    state_->constraints = flags & kFreezeAll;
    // Frozen axes hold the place where the body is now, not where an earlier call found it.
    state_->heldPosition = position();
    if (b2Body* b = state_->body) {
        bool fix = (flags & kFreezeRotation) != 0;
        // Only a real change may go on, since switching fixed rotation resets the mass data and
        // stops the spin.
        if (b->IsFixedRotation() != fix) {
            b->SetFixedRotation(fix);
            state_->massDirty = true;  // Box2D drops the inertia; it comes back from the colliders
            b->SetAwake(true);
            PhysicsWorld::Get().RefreshMass(*this);
        }
    }
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Position flags survive: 3 becomes 7 when freezing and 3 again when released.
    SetConstraints(freeze ? (constraints() | kFreezeRotation) : (constraints() & ~kFreezeRotation));
}

bool Rigidbody2D::simulated() const { return state_->simulated; }
void Rigidbody2D::SetSimulated(bool on) {
    state_->simulated = on;
    auto& w = PhysicsWorld::Get();
    if (!w.delivering()) w.Reconcile(*this);
}
bool Rigidbody2D::continuous() const { return state_->continuous; }
void Rigidbody2D::SetContinuous(bool on) {
    state_->continuous = on;
    if (b2Body* b = state_->body) b->SetBullet(on);
}
bool Rigidbody2D::IsAwake() const { return state_->body && state_->body->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (b2Body* b = state_->body) b->SetAwake(true);
}

namespace {
// A body whose colliders are not built yet has no real mass: keep the push for the next step.
bool MassPending(const Rigidbody2D::State& st) { return !st.body || st.massDirty || !st.body->GetFixtureList(); }
}  // namespace

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // A force is turned into one step's impulse: 10 N * 0.02 s = 0.2 N·s.
    Vec2 impulse = mode == ForceMode2D::Impulse ? force : force * Time::kFixedDeltaTime;
    if (MassPending(*state_)) {
        // Only dynamic bodies respond to impulses, so nothing is queued for the others.
        if (state_->type != RigidbodyType2D::Dynamic) return;
        // Adds up, so several early pushes act as their sum.
        state_->pendingImpulse += impulse;
        state_->hasPending = true;
        return;
    }
    state_->body->ApplyLinearImpulseToCenter(B(impulse), true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
    b2Body* b = state_->body;
    if (!b) return;
    Vec2 impulse = mode == ForceMode2D::Impulse ? force : force * Time::kFixedDeltaTime;
    // A push off the centre of mass also spins the body: 3 N·s upwards, 2 m to the right of the
    // centre, adds an angular impulse of 6.
    b->ApplyLinearImpulse(B(impulse), B(worldPosition), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    float impulse = mode == ForceMode2D::Impulse ? torque : torque * Time::kFixedDeltaTime;
    if (MassPending(*state_)) {
        if (state_->type != RigidbodyType2D::Dynamic) return;
        state_->pendingAngularImpulse += impulse;
        state_->hasPending = true;
        return;
    }
    state_->body->ApplyAngularImpulse(impulse, true);
}
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    // Includes spin: moving at (1, 0) and turning at 2 rad/s, a point 3 m right of the centre of
    // mass has velocity (1, 6).
    return state_->body ? V(state_->body->GetLinearVelocityFromWorldPoint(B(worldPoint))) : state_->velocity;
}

// Only records a request, so position() is unchanged on return and a later call before the step
// replaces the target.
void Rigidbody2D::MovePosition(Vec2 p) {
    state_->moveP = true;
    state_->moveTarget = p;
}
void Rigidbody2D::MoveRotation(float degrees) {
    // Has its own flag, so a turn can be asked for without a move.
    state_->moveR = true;
    state_->moveRotation = degrees;
}

}  // namespace platform
