#pragma once
// Joints between this object's Rigidbody2D and a connected one. Anchors are in each body's own
// space (unscaled units of the object), angles in degrees, speeds in degrees per second.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Joint;

namespace platform {

class Rigidbody2D;

// Spring of a wheel joint along its axis, as Box2D's car sample: stiffness = m·ω², damping = 2·m·ζ·ω
// with m the pair's reduced mass and ω = 2π·frequency.
struct JointSuspension2D {
    float frequencyHz = 4.0f;
    float dampingRatio = 0.7f;
    float angleDegrees = 90.0f;  // axis direction in the body's space: 90 = straight up
};

struct JointMotor2D {
    float motorSpeedDegPerSec = 0;  // connected body relative to this one, counter-clockwise positive
    float maxMotorTorque = 10000;   // N·m
};

class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;
    Rigidbody2D* connectedBody() const { return connected_; }
    void SetConnectedBody(Rigidbody2D* rb);
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 a);
    // Where the anchor sits on the connected body; by default taken from where the two bodies are
    // when the joint is made.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 a);
    bool autoConfigureConnectedAnchor() const { return autoConnected_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    Rigidbody2D* attachedRigidbody() const;

    // Engine.
    b2Joint* joint() const { return joint_; }
    void ForgetJoint() { joint_ = nullptr; }
    void DestroyJoint();
    void MarkDirty();
    bool dirty() const { return dirty_; }
    // Makes the Box2D joint when both bodies are in the world.
    void Build();
    // Before each step: settings that follow the bodies' masses.
    virtual void Track() {}
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual b2Joint* Create(Rigidbody2D& self, Rigidbody2D* other, Vec2 worldAnchor, Vec2 otherLocal) = 0;
    virtual void ApplySettings() {}
    b2Joint* joint_ = nullptr;

private:
    Rigidbody2D* connected_ = nullptr;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConnected_ = true;
    bool enableCollision_ = false;
    bool dirty_ = true;
    bool registered_ = false;
};

// A joint with a motor and a pair of limits: the wheel and the hinge share these settings.
class MotorJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }

protected:
    void StoreLimits(bool on, float a, float b);  // kept in order, then applied
    bool useMotor_ = false;
    JointMotor2D motor_{};
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 0;
};

// A wheel on a spring: the connected body (the wheel) slides along the axis and turns freely.
class WheelJoint2D : public MotorJoint2D {
public:
    WheelJoint2D() {
        lower_ = -0.25f;
        upper_ = 0.25f;
    }
    const JointSuspension2D& suspension() const { return suspension_; }
    void SetSuspension(JointSuspension2D s);
    // Travel limits along the axis, metres (off by default).
    void SetLimits(bool on, float lower = -0.25f, float upper = 0.25f) { StoreLimits(on, lower, upper); }
    float jointTranslation() const;  // metres along the axis
    float jointSpeed() const;        // degrees per second of the wheel relative to the body
    void Track() override;

protected:
    b2Joint* Create(Rigidbody2D& self, Rigidbody2D* other, Vec2 worldAnchor, Vec2 otherLocal) override;
    void ApplySettings() override;

private:
    JointSuspension2D suspension_{};
};

// A pin: both bodies turn about the anchor. Without a connected body it pins to the world.
class HingeJoint2D : public MotorJoint2D {
public:
    // Turning limits in degrees (off by default).
    void SetLimits(bool on, float minDegrees = 0, float maxDegrees = 0) { StoreLimits(on, minDegrees, maxDegrees); }
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(Rigidbody2D& self, Rigidbody2D* other, Vec2 worldAnchor, Vec2 otherLocal) override;
    void ApplySettings() override;
};

}  // namespace platform
