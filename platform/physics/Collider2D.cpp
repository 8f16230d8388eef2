/*
 * Keeps collider settings in step with the Box2D fixtures and turns each collider kind into plain
 * shape records. Geometry setters store the new value, mark the collider dirty and ask the physics
 * world to refresh it; BuildShapes then describes the outline in local space with the offset
 * already added. Bounds and point queries read the live fixtures instead, so they reflect what was
 * last built, not settings still waiting for a rebuild.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using physics_detail::B;
using physics_detail::PhysicsWorld;
using physics_detail::V;

Collider2D::Collider2D() : state_(std::make_unique<State>()) { PhysicsWorld::Get(); }
Collider2D::~Collider2D() { PhysicsWorld::Get().RemoveCollider(*this, true); }

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this, false); }

void Collider2D::MarkDirty() {
    // Set before Refresh, so the world already finds the collider marked when it is called.
    state_->dirty = true;
    PhysicsWorld::Get().Refresh(*this);
}

void Collider2D::SetTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // Rebuilt before the next step: touching pairs end, and begin again as the new kind.
    MarkDirty();
}
void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    MarkDirty();
}
// Written straight into the live fixtures, with no rebuild, so touching pairs are not ended. Box2D
// mixes these values per contact, and contacts that already exist keep their old mix.
void Collider2D::SetMaterial(PhysicsMaterial2D m) {
    material_ = m;
    for (b2Fixture* f : state_->fixtures) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
}
void Collider2D::SetFriction(float f) { SetMaterial({f, material_.bounciness}); }
void Collider2D::SetBounciness(float b) { SetMaterial({material_.friction, b}); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // While a body exists the stored rigidbody goes with it; otherwise it has to be looked up from
    // the object.
    if (state_->body) return state_->rb;
    return physics_detail::FindRigidbody(*this);
}

// The box encloses every fixture in world space. With no fixtures it returns false and leaves min
// and max untouched, so check the result before using them.
bool Collider2D::GetBounds(Vec2& min, Vec2& max) const {
    bool any = false;
    for (b2Fixture* f : state_->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A chain has one child per edge, so taking only child 0 would cover just its first
        // segment.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            if (!any) {
                min = V(box.lowerBound);
                max = V(box.upperBound);
                any = true;
            } else {
                min = {std::min(min.x, box.lowerBound.x), std::min(min.y, box.lowerBound.y)};
                max = {std::max(max.x, box.upperBound.x), std::max(max.y, box.upperBound.y)};
            }
        }
    }
    return any;
}

// Box2D lines have no inside: chain and edge fixtures never contain a point, so an edge collider
// gives false everywhere.
bool Collider2D::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : state_->fixtures)
        if (f->TestPoint(B(p))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const { return PhysicsWorld::Get().Touching(*this, other); }

// ---- shapes ----------------------------------------------------------------------------------

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    MarkDirty();
}
void BoxCollider2D::BuildShapes(std::vector<Shape>& out) const {
    Vec2 h = size_ * 0.5f, o = offset();
    Shape s;
    s.kind = ShapeKind::Polygon;
    // Counter-clockwise from the bottom left: size (2, 1) with no offset gives (-1, -0.5), (1,
    // -0.5), (1, 0.5), (-1, 0.5).
    s.points = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    out.push_back(std::move(s));
}

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::fabs(r);
    MarkDirty();
}
void CircleCollider2D::BuildShapes(std::vector<Shape>& out) const {
    Shape s;
    s.kind = ShapeKind::Circle;
    s.center = offset();
    s.radius = radius_;
    out.push_back(std::move(s));
}

namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left. (0,0), (1,0),
// (0,1) gives 1, and swapping the last two gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex means all corners turn the same way, whichever way that is. Nearly straight corners have
// no reliable sign and are passed over.
bool IsConvex(const std::vector<Vec2>& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so an ear that merely
// touches another vertex is not cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon given counter-clockwise.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> p) {
    std::vector<std::array<Vec2, 3>> tris;
    int guard = 0;
    // Each round cuts one corner, so n points end as n - 2 triangles. The guard only bounds the
    // loop.
    while (p.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // A reflex or straight corner can't be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (size_t j = 0; j < p.size() && !inside; ++j) {
                Vec2 q = p[j];
                // Compared by value, so a repeated point equal to a corner of the ear doesn't
                // block it.
                if (q == a || q == b || q == c) continue;
                inside = InTriangle(q, a, b, c);
            }
            if (inside) continue;
            tris.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what we have
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) tris.push_back({p[0], p[1], p[2]});
    return tris;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkDirty();
}
void PolygonCollider2D::BuildShapes(std::vector<Shape>& out) const {
    if (points_.size() < 3) return;
    std::vector<Vec2> p;
    for (Vec2 v : points_) p.push_back(v + offset());
    float area = 0;
    // Shoelace sum, twice the signed area: (0,0), (0,1), (1,1), (1,0) gives -2, meaning clockwise,
    // so the order is reversed. Triangulate relies on this, as it accepts only left turns as ears.
    for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    if (area < 0) std::reverse(p.begin(), p.end());
    // Box2D polygons must be convex and hold at most 8 vertices by default. A convex outline with
    // 9 points is therefore split into 7 triangles.
    if (IsConvex(p) && p.size() <= 8) {
        Shape s;
        s.kind = ShapeKind::Polygon;
        s.points = p;
        out.push_back(std::move(s));
        return;
    }
    for (auto& t : Triangulate(p)) {
        Shape s;
        s.kind = ShapeKind::Polygon;
        s.points = {t[0], t[1], t[2]};
        out.push_back(std::move(s));
    }
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkDirty();
}
void EdgeCollider2D::SetGroundPoints(const std::vector<Vec2>& leftToRight) {
    // A one-sided Box2D chain collides on the right of its direction. Running right to left puts
    // that side on top, so ground (0,0), (5,1) is stored as (5,1), (0,0) and holds things up from
    // above.
    std::vector<Vec2> p(leftToRight.rbegin(), leftToRight.rend());
    SetPoints(std::move(p));
}
void EdgeCollider2D::SetOneSided(bool on) {
    oneSided_ = on;
    MarkDirty();
}
void EdgeCollider2D::BuildShapes(std::vector<Shape>& out) const {
    // A single point has no segment, so nothing is built.
    if (points_.size() < 2) return;
    Shape s;
    s.kind = oneSided_ ? ShapeKind::Chain : ShapeKind::TwoSidedEdges;
    for (Vec2 v : points_) s.points.push_back(v + offset());
    out.push_back(std::move(s));
}

}  // namespace platform
