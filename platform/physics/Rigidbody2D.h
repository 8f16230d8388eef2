#pragma once
// A 2D physics body on an object. Colliders on this object and on its children (down to the next
// Rigidbody2D) belong to it. Units: metres, kilograms, seconds; angles in degrees.
// Every property may be set at any time, before or after the body is in the world.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a force for one physics step (impulse = force × 0.02 s). Impulse: an impulse.
enum class ForceMode2D { Force, Impulse };

enum RigidbodyConstraints2D : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = 3,
    kFreezeAll = 7,
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    explicit Rigidbody2D(RigidbodyType2D type);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const;
    void SetBodyType(RigidbodyType2D type);  // inside a contact call: applied right after the calls
    bool isKinematic() const { return bodyType() == RigidbodyType2D::Kinematic; }

    // World placement of the body. Setting them teleports it.
    Vec2 position() const;
    void SetPosition(Vec2 p);
    float rotation() const;  // degrees, not wrapped (the transform shows it wrapped to 0 … 360)
    void SetRotation(float degrees);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise positive
    void SetAngularVelocity(float degreesPerSecond);

    float mass() const;  // kg, default 1; spread over the body's colliders by area
    void SetMass(float kg);
    float inertia() const;  // kg·m² about the centre of mass
    Vec2 worldCenterOfMass() const;
    float gravityScale() const;
    void SetGravityScale(float s);
    float drag() const;  // linear damping, 1/s
    void SetDrag(float d);
    float angularDrag() const;  // angular damping, 1/s (default 0.05)
    void SetAngularDrag(float d);

    int constraints() const;  // RigidbodyConstraints2D flags
    void SetConstraints(int flags);
    bool freezeRotation() const { return (constraints() & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    // Off: the body leaves the simulation (no motion, no contacts) but keeps its state.
    bool simulated() const;
    void SetSimulated(bool on);
    bool continuous() const;  // fast bodies that must not tunnel (Box2D bullets)
    void SetContinuous(bool on);
    bool IsAwake() const;
    void WakeUp();

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // N·m (or N·m·s as impulse)
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Kinematic bodies: arrive there at the end of the next physics step, pushing what is in the way.
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);

    // Engine.
    b2Body* body() const;
    struct State;
    State& state() const { return *state_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<State> state_;
};

}  // namespace platform
