/*
 * Answers queries about the physics world and changes its global settings, all through the single
 * PhysicsWorld. Queries run directly on the Box2D world and find their collider through the
 * fixture's user data, then filter it by layer mask and trigger flag. They see the bodies as last
 * synchronised, so a transform moved by code counts only after the next step has picked it up.
 * Changes to the layer matrix re-filter the contacts that already exist.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using physics_detail::B;
using physics_detail::PhysicsWorld;
using physics_detail::V;

namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// Tests the bit of the layer stored when the fixtures were last built or re-filtered: layer 3 with
// mask 8 gives 8 >> 3 = 1, a match. A fixture without a collider never matches.
bool InMask(const Collider2D* c, uint32_t mask) { return c && (mask >> c->state().layer & 1u); }
}  // namespace

void Physics2D::Install() { PhysicsWorld::Get(); }

Vec2 Physics2D::gravity() { return V(PhysicsWorld::Get().world().GetGravity()); }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Get().world().SetGravity(B(g)); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto& w = PhysicsWorld::Get();
    // Both cells are compared so that a call that changes nothing skips re-filtering all fixtures.
    if (w.ignore[a][b] == ignore && w.ignore[b][a] == ignore) return;
    // Both orders are written because ShouldCollide looks up only one of them, in whatever order
    // Box2D passes the fixtures.
    w.ignore[a][b] = w.ignore[b][a] = ignore;
    w.RefilterAll();
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return PhysicsWorld::Get().ignore[a][b];
}
void Physics2D::ResetLayerCollisions() {
    auto& w = PhysicsWorld::Get();
    for (auto& row : w.ignore)
        for (bool& x : row) x = false;
    w.RefilterAll();
}

// Casts from origin to an end point at most 1e5 units away, whatever larger distance is asked for.
// A zero direction or a distance that is not above zero gives an empty hit.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool hitTriggers) {
    struct Cb : b2RayCastCallback {
        uint32_t mask;
        bool triggers;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 tells Box2D to act as if this fixture were not there and go on with the
            // same ray.
            if (!InMask(c, mask) || (f->IsSensor() && !triggers)) return -1;
            hit.collider = c;
            hit.rigidbody = c->state().rb;
            hit.point = V(p);
            hit.normal = V(n);
            hit.fraction = fraction;
            // Returning the fraction cuts the ray at this hit. Box2D reports fixtures in no set
            // order, but after the cut only nearer ones can follow, so the last one stored is the
            // nearest.
            return fraction;
        }
    } cb;
    RaycastHit2D none;
    Vec2 d = direction.Normalized();
    if (d.Length() == 0 || !(distance > 0)) return none;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    Vec2 end = origin + d * std::min(distance, 1e5f);
    // Far from the world origin a short ray can round to zero length, which Box2D's ray cast does
    // not accept.
    if ((end - origin).Length() < 1e-6f) return none;
    PhysicsWorld::Get().world().RayCast(&cb, B(origin), B(end));
    // The fraction runs along the cut ray: 0.25 of a ray 10 units long is a distance of 2.5.
    if (cb.hit.collider) cb.hit.distance = cb.hit.fraction * (end - origin).Length();
    return cb.hit;
}

// Returns the first match Box2D happens to report, not the nearest or topmost one. Edge and chain
// shapes have no inside, so an EdgeCollider2D is never found.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) {
    struct Cb : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        bool triggers;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // The box query compares only bounding boxes, so TestPoint makes the exact check. True
            // continues the search and false ends it.
            if (!InMask(c, mask) || (f->IsSensor() && !triggers) || !f->TestPoint(p)) return true;
            found = c;
            return false;
        }
    } cb;
    cb.p = B(point);
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    b2AABB box;
    box.lowerBound = cb.p - b2Vec2(1e-3f, 1e-3f);
    box.upperBound = cb.p + b2Vec2(1e-3f, 1e-3f);
    PhysicsWorld::Get().world().QueryAABB(&cb, box);
    return cb.found;
}

std::vector<PhysicsDebugSegment> Physics2D::DebugOutlines() {
    using Kind = PhysicsDebugSegment::Kind;
    std::vector<PhysicsDebugSegment> out;
    b2World& w = PhysicsWorld::Get().world();
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
        const b2Transform& xf = b->GetTransform();
        // Static and kinematic are tested before sleep, so only dynamic bodies are shown as
        // sleeping.
        Kind bodyKind = b->GetType() == b2_staticBody      ? Kind::Static
                        : b->GetType() == b2_kinematicBody ? Kind::Kinematic
                        : b->IsAwake()                     ? Kind::Dynamic
                                                           : Kind::Sleeping;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            Kind k = f->IsSensor() ? Kind::Trigger : bodyKind;
            // Shape points are in the body's space; the body's transform brings them to the world.
            auto seg = [&](b2Vec2 a, b2Vec2 c) { out.push_back({V(b2Mul(xf, a)), V(b2Mul(xf, c)), k}); };
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_circle: {
                    auto* c = static_cast<const b2CircleShape*>(s);
                    constexpr int n = 16;
                    for (int i = 0; i < n; ++i) {
                        // Sixteen chords of 22.5 degrees each approximate the circle.
                        float a0 = 2 * mathf::kPi * i / n, a1 = 2 * mathf::kPi * (i + 1) / n;
                        seg(c->m_p + c->m_radius * b2Vec2(std::cos(a0), std::sin(a0)),
                            c->m_p + c->m_radius * b2Vec2(std::cos(a1), std::sin(a1)));
                    }
                    seg(c->m_p, c->m_p + b2Vec2(c->m_radius, 0));  // shows the wheel turning
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* p = static_cast<const b2PolygonShape*>(s);
                    for (int i = 0; i < p->m_count; ++i) seg(p->m_vertices[i], p->m_vertices[(i + 1) % p->m_count]);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* e = static_cast<const b2EdgeShape*>(s);
                    seg(e->m_vertex1, e->m_vertex2);
                    break;
                }
                case b2Shape::e_chain: {
                    auto* c = static_cast<const b2ChainShape*>(s);
                    // A chain is open, so unlike the polygon above it has no segment from the last
                    // point back to the first.
                    for (int i = 0; i + 1 < c->m_count; ++i) seg(c->m_vertices[i], c->m_vertices[i + 1]);
                    break;
                }
                default: break;
            }
        }
    }
    for (b2Joint* j = w.GetJointList(); j; j = j->GetNext())
        out.push_back({V(j->GetAnchorA()), V(j->GetAnchorB()), Kind::Joint});
    return out;
}

bool Physics2D::debugDraw() { return PhysicsWorld::Get().debugDraw; }

int Physics2D::BodyCount() {
    auto& w = PhysicsWorld::Get();
    // The ground body only serves as the fixed end of joints and is made on demand, so it is left
    // out of the count.
    return w.world().GetBodyCount() - (w.hasGround() ? 1 : 0);
}
int64_t Physics2D::StepCount() { return PhysicsWorld::Get().steps; }

}  // namespace platform
