#pragma once
// Inside the physics facility only: the one Box2D world, its hook into the frame, and the
// bookkeeping of bodies, colliders, joints and contact pairs.
#include <box2d/box2d.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

struct Rigidbody2D::State {
    b2Body* body = nullptr;
    bool registered = false;
    bool wantBody = false;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vec2 velocity;
    float angularVelocity = 0;  // deg/s
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    int constraints = 0;
    bool simulated = true;
    bool continuous = false;
    bool massDirty = true;
    unsigned version = 0;
    bool moveP = false, moveR = false;
    Vec2 moveTarget;
    float moveRotation = 0;
    Vec2 heldPosition;  // frozen position axes
    // Pushes given before the body or its mass exists (a piece made this frame): applied at the
    // next step, once the colliders have given the body its real mass.
    Vec2 pendingImpulse;
    float pendingAngularImpulse = 0;
    bool hasPending = false;
};

struct Collider2D::State {
    std::vector<b2Fixture*> fixtures;
    b2Body* body = nullptr;      // the body the fixtures hang on
    Rigidbody2D* rb = nullptr;   // null: the collider's own static body
    bool registered = false;
    bool dirty = true;
    int layer = 0;
    std::vector<float> poseKey;  // what the fixtures were built from
};

namespace physics_detail {

constexpr float kRad = mathf::kDeg2Rad;
constexpr float kDeg = mathf::kRad2Deg;
inline b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
inline Vec2 V(b2Vec2 v) { return {v.x, v.y}; }

struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    Handle<Collider2D> a, b;
    std::vector<ContactPoint2D> points;  // normals from a towards b
    Vec2 velocityA, velocityB;           // at the contact, when it began
};

class PhysicsWorld final : public EngineSystem, public b2ContactListener, public b2ContactFilter,
                           public b2DestructionListener {
public:
    static PhysicsWorld& Get();
    b2World& world() { return *world_; }

    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb, bool destroying);
    void Reconcile(Rigidbody2D& rb);  // body made, removed or retyped as wanted
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c, bool destroying);
    void AddJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    bool delivering() const { return delivering_; }
    b2Body* ground();

    void FixedStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

    // b2ContactListener / b2ContactFilter / b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    bool ignore[32][32] = {};
    void RefilterAll();
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    void Flush();
    // Applies a collider's change at once when that is safe, else before the next step.
    void Refresh(Collider2D& c);
    void RefreshMass(Rigidbody2D& rb);
    bool hasGround() const { return ground_ != nullptr; }
    int64_t steps = 0;
    bool debugDraw = false;
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Joint2D*>& joints() const { return joints_; }

private:
    PhysicsWorld();
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);
    void DetachFixtures(Collider2D& c);
    void BuildCollider(Collider2D& c, Rigidbody2D* rb);
    void TeleportChanged();
    void SyncTransforms();
    void Deliver();
    void DeliverOne(Collider2D& self, Collider2D& other, const ContactEvent& e, bool selfIsA);

    std::unique_ptr<b2World> world_;
    void MakeWorld();
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::map<std::pair<const Collider2D*, const Collider2D*>, int> pairs_;
    std::vector<ContactEvent> events_;
    bool delivering_ = false;
};

Rigidbody2D* FindRigidbody(const Collider2D& c);
std::vector<float> PoseKey(const Collider2D& c, const Rigidbody2D* rb);

}  // namespace physics_detail
}  // namespace platform
