/*
 * Turns joint components into Box2D joints and keeps the two in agreement. Enabling a joint hands
 * it to PhysicsWorld, which calls Build until both bodies exist; Build works out the anchors and
 * leaves the concrete joint to Create. A setting that Box2D fixes at creation destroys the joint
 * and leaves it dirty for the next Flush, while motor, limit and spring values go to the live
 * joint through ApplySettings. Angles are held in degrees and converted at the Box2D calls.
 */
#include "platform/physics/Joint2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using physics_detail::B;
using physics_detail::kDeg;
using physics_detail::kRad;
using physics_detail::PhysicsWorld;
using physics_detail::V;

Joint2D::Joint2D() { PhysicsWorld::Get(); }
// Safe to repeat after OnDisable: RemoveJoint then finds no Box2D joint and nothing to erase from
// the list.
Joint2D::~Joint2D() { PhysicsWorld::Get().RemoveJoint(*this); }

void Joint2D::OnEnable() { PhysicsWorld::Get().AddJoint(*this); }
void Joint2D::OnDisable() { PhysicsWorld::Get().RemoveJoint(*this); }

void Joint2D::MarkDirty() { dirty_ = true; }

// Clears joint_ before the Box2D call, so the component never holds a freed joint. Staying dirty
// is what makes Flush build it again with the current settings, provided the component is still
// registered.
void Joint2D::DestroyJoint() {
    if (joint_) {
        b2Joint* j = joint_;
        joint_ = nullptr;
        PhysicsWorld::Get().world().DestroyJoint(j);
    }
    dirty_ = true;
}

// Box2D takes the bodies, anchors and collideConnected only from the joint definition, so this
// setter and the four below drop the joint and have it rebuilt.
void Joint2D::SetConnectedBody(Rigidbody2D* rb) {
    connected_ = rb;
    DestroyJoint();
}
void Joint2D::SetAnchor(Vec2 a) {
    anchor_ = a;
    DestroyJoint();
}
void Joint2D::SetConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    // With automatic anchoring left on, Build would overwrite the given anchor.
    autoConnected_ = false;
    DestroyJoint();
}
void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConnected_ = on;
    DestroyJoint();
}
void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    DestroyJoint();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

// Leaves dirty_ set on the early returns for a missing body, so each Flush tries again. An
// existing joint is kept as it is.
void Joint2D::Build() {
    if (joint_) {
        dirty_ = false;
        return;
    }
    Rigidbody2D* self = attachedRigidbody();
    if (!self || !self->body()) return;  // tried again next step
    if (connected_ && !connected_->body()) return;
    Vec2 worldAnchor = transform().TransformPoint(anchor_);
    // Example without scale or rotation: this object at (5, 0) with anchor (1, 0) gives the world
    // point (6, 0); a connected body at (4, 0) then gets the local anchor (2, 0). With no
    // connected body the point is fixed to the ground body.
    Vec2 otherWorld = autoConnected_ || !connected_ ? worldAnchor : connected_->transform().TransformPoint(connectedAnchor_);
    b2Body* other = connected_ ? connected_->body() : PhysicsWorld::Get().ground();
    // Taken through the Box2D body, not the transform, because Box2D's local space has no scale;
    // the transform's version, with scale, is what connectedAnchor_ stores.
    Vec2 otherLocal = V(other->GetLocalPoint(B(otherWorld)));
    if (autoConnected_ && connected_) connectedAnchor_ = connected_->transform().InverseTransformPoint(worldAnchor);
    joint_ = Create(*self, connected_, worldAnchor, otherLocal);
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    dirty_ = false;
}

// ---- wheel -----------------------------------------------------------------------------------

b2Joint* WheelJoint2D::Create(Rigidbody2D& self, Rigidbody2D* other, Vec2 worldAnchor, Vec2 otherLocal) {
    auto& w = PhysicsWorld::Get();
    b2WheelJointDef d;
    d.bodyA = self.body();
    d.bodyB = other ? other->body() : w.ground();
    d.localAnchorA = d.bodyA->GetLocalPoint(B(worldAnchor));
    d.localAnchorB = B(otherLocal);
    float a = suspension_.angleDegrees * kRad;
    // The axis is a unit vector in body A's space: 90 degrees gives (0, 1), 0 degrees gives (1,
    // 0).
    d.localAxisA = b2Vec2(std::cos(a), std::sin(a));
    d.collideConnected = enableCollision();
    // Stiffness and damping depend on both bodies' masses, so these values hold only until a mass
    // changes; Track works them out again.
    b2LinearStiffness(d.stiffness, d.damping, suspension_.frequencyHz, suspension_.dampingRatio, d.bodyA, d.bodyB);
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeedDegPerSec * kRad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    d.enableLimit = useLimits_;
    d.lowerTranslation = lower_;
    d.upperTranslation = upper_;
    return w.world().CreateJoint(&d);
}

void WheelJoint2D::ApplySettings() {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    if (!j) return;
    float k, c;
    b2LinearStiffness(k, c, suspension_.frequencyHz, suspension_.dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(k);
    j->SetDamping(c);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeedDegPerSec * kRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(lower_, upper_);
    // A sleeping body is not simulated, so a new motor speed or limit would have no effect until
    // something else woke it.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

// Repeats only the spring part of ApplySettings and wakes nobody, since it runs in every Flush and
// would otherwise keep resting bodies from ever sleeping.
void WheelJoint2D::Track() {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    if (!j) return;
    float k, c;
    b2LinearStiffness(k, c, suspension_.frequencyHz, suspension_.dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(k);
    j->SetDamping(c);
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
    bool axisChanged = s.angleDegrees != suspension_.angleDegrees;
    suspension_ = s;
    // The axis is fixed when the wheel joint is created, so a new angle needs a new joint;
    // frequency and damping can change in place.
    if (axisChanged) DestroyJoint();
    else ApplySettings();
}
float WheelJoint2D::jointTranslation() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointTranslation() : 0.f;
}
float WheelJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointAngularSpeed() * kDeg : 0.f;
}

// ---- motor and limits ----------------------------------------------------------------------

void MotorJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    ApplySettings();
}
void MotorJoint2D::SetMotor(JointMotor2D m) {
    motor_ = m;
    ApplySettings();
}
void MotorJoint2D::StoreLimits(bool on, float a, float b) {
    useLimits_ = on;
    // Box2D requires lower <= upper, so limits given as (5, -5) are stored as -5 and 5.
    lower_ = std::min(a, b);
    upper_ = std::max(a, b);
    ApplySettings();
}

// ---- hinge -----------------------------------------------------------------------------------

b2Joint* HingeJoint2D::Create(Rigidbody2D& self, Rigidbody2D* other, Vec2 worldAnchor, Vec2 otherLocal) {
    auto& w = PhysicsWorld::Get();
    b2RevoluteJointDef d;
    d.bodyA = self.body();
    d.bodyB = other ? other->body() : w.ground();
    d.localAnchorA = d.bodyA->GetLocalPoint(B(worldAnchor));
    d.localAnchorB = B(otherLocal);
    // Makes the pose at creation the zero angle: with A at 10 and B at 40 degrees the reference is
    // 30, and jointAngle starts at 0. The limits count from that pose too, so a rebuild at another
    // pose moves them.
    d.referenceAngle = d.bodyB->GetAngle() - d.bodyA->GetAngle();
    d.collideConnected = enableCollision();
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeedDegPerSec * kRad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    d.enableLimit = useLimits_;
    d.lowerAngle = lower_ * kRad;
    d.upperAngle = upper_ * kRad;
    return w.world().CreateJoint(&d);
}

void HingeJoint2D::ApplySettings() {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeedDegPerSec * kRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(lower_ * kRad, upper_ * kRad);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kDeg : 0.f;
}
float HingeJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kDeg : 0.f;
}

}  // namespace platform
