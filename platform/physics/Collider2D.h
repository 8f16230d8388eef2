#pragma once
// Colliders: the shapes of an object. A collider belongs to the nearest Rigidbody2D on its object
// or up the tree; without one it is a fixed piece of the world (its own static body) and moving
// its transform moves it. Sizes follow the transform's scale. Every property may be changed at any
// time; the world picks the change up before the next physics step.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;
class Rigidbody2D;
class Transform;

// Friction and bounciness of a surface; Box2D mixes two surfaces as sqrt(f1·f2) and max(b1, b2).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and lets bodies pass.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    Vec2 offset() const { return offset_; }  // in the object's own space
    void SetOffset(Vec2 o);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetMaterial(PhysicsMaterial2D m);
    void SetFriction(float f);
    void SetBounciness(float b);

    Rigidbody2D* attachedRigidbody() const;
    // World-space bounds of the collider's shapes (empty until it is in the world).
    bool GetBounds(Vec2& min, Vec2& max) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // A begin has been reported with `other` and no end yet.
    bool IsTouching(const Collider2D& other) const;

    // Engine.
    struct State;
    State& state() const { return *state_; }
    // Shape description in the collider's own space (offset applied, before the object's scale).
    enum class ShapeKind { Polygon, Circle, Chain, TwoSidedEdges };
    struct Shape {
        ShapeKind kind = ShapeKind::Polygon;
        std::vector<Vec2> points;  // polygon (convex, ≤ 8), chain or edge points
        Vec2 center;               // circle
        float radius = 0;          // circle
    };
    virtual void BuildShapes(std::vector<Shape>& out) const = 0;
    void MarkDirty();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<State> state_;
    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsMaterial2D material_{};
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    void BuildShapes(std::vector<Shape>& out) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    float radius() const { return radius_; }  // scaled by the larger of the object's x and y scale
    void SetRadius(float r);
    void BuildShapes(std::vector<Shape>& out) const override;

private:
    float radius_ = 0.5f;
};

// One closed outline, any winding, convex or not (split into triangles when needed).
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void BuildShapes(std::vector<Shape>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of segments: terrain and walls.
// One-sided (the default, a Box2D chain, smooth for wheels): a body on the RIGHT of each segment's
// direction (points[i] → points[i+1]) collides with it; from the left it passes through. For
// ground, list the points right to left, or give them left to right through SetGroundPoints.
// Two-sided: separate edges that stop bodies from both sides.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points, bool oneSided = true)
        : points_(std::move(points)), oneSided_(oneSided) {}
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // Ground surface listed left to right (as a track is drawn): stored right to left, so that
    // bodies coming from above stand on it.
    void SetGroundPoints(const std::vector<Vec2>& leftToRight);
    bool oneSided() const { return oneSided_; }
    void SetOneSided(bool on);
    void BuildShapes(std::vector<Shape>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool oneSided_ = true;
};

// A contact as delivered to OnCollisionEnter2D/Exit2D of each object; "collider", "rigidbody" and
// "gameObject" are the OTHER object's, "otherCollider" is the receiver's own.
struct ContactPoint2D {
    Vec2 point;       // world
    Vec2 normal;      // from the other collider towards the receiver
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body (null for a free collider)
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;     // the other collider's object
    Transform* transform = nullptr;
    std::vector<ContactPoint2D> contacts;  // empty on exit
    Vec2 relativeVelocity;                 // other's velocity minus the receiver's, at the begin
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace platform
