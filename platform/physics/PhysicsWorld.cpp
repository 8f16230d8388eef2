/*
 * Owns the Box2D world and keeps it in agreement with the rigidbody, collider and joint
 * components. Components register through AddBody, AddCollider and AddJoint, which build at once
 * unless contact calls are being delivered; then the change is only noted and Flush applies it.
 * FixedStep is the main path: moved transforms go to the bodies, Flush applies changes, Box2D
 * steps, transforms follow, and queued contact events are delivered before a second Flush. Fixture
 * user data points back to the collider, and each collider's state holds its fixtures and the body
 * that carries them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"

namespace platform::physics_detail {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Number of ancestors: 0 for a root, 1 for its child. SyncTransforms sorts by it.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Points closer than Box2D's weld distance would make it reject the shape.
std::vector<Vec2> Weld(const std::vector<Vec2>& in) {
    std::vector<Vec2> out;
    // Compared with squared lengths, so the smallest distance kept is twice b2_linearSlop.
    const float tol = 4.f * b2_linearSlop * b2_linearSlop;
    for (Vec2 p : in) {
        // A NaN or infinite coordinate would spoil the whole shape, so only that point is dropped.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!out.empty()) {
            Vec2 d = p - out.back();
            if (d.x * d.x + d.y * d.y < tol) continue;
        }
        out.push_back(p);
    }
    return out;
}

// Shoelace formula, positive for counter-clockwise outlines: the unit square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and gives 1. Callers that do not care about winding take the absolute value.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components torn down at exit may still reach it.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
}

PhysicsWorld::PhysicsWorld() {
    MakeWorld();
    SceneManager::AddSystem(this);
}

void PhysicsWorld::MakeWorld() {
    // Gravity is carried over when a world is replaced, so a value set by the game survives the
    // restart.
    b2Vec2 g = world_ ? world_->GetGravity() : b2Vec2(0, -9.81f);
    // The old ground body dies with the old world; ground() makes a new one when a joint next
    // needs it.
    ground_ = nullptr;
    world_ = std::make_unique<b2World>(g);
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
}

b2Body* PhysicsWorld::ground() {
    if (!ground_) {
        // The default definition is a static body at the origin without rotation, so its local
        // points equal world points. It gets no fixtures and collides with nothing.
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    auto& st = rb.state();
    if (!st.registered) {
        st.registered = true;
        bodies_.push_back(&rb);
    }
    st.wantBody = true;
    // During delivery only wantBody is set; the Flush after it creates the body.
    if (!delivering_) Reconcile(rb);
}

// A component that is only switched off stays in bodies_, so that Flush can still act on wantBody.
// One being destroyed has to leave at once, even during delivery, or the list would keep a
// dangling pointer.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb, bool destroying) {
    auto& st = rb.state();
    st.wantBody = false;
    if (destroying || !delivering_) DestroyBody(rb);
    if (destroying && st.registered) {
        st.registered = false;
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    }
}

// Brings one body in line with its component's state: existence first, then type, then whether it
// is simulated. Calling it when nothing differs changes nothing.
void PhysicsWorld::Reconcile(Rigidbody2D& rb) {
    auto& st = rb.state();
    if (st.wantBody && !st.body) CreateBody(rb);
    if (!st.wantBody && st.body) DestroyBody(rb);
    if (!st.body) return;
    b2Body* b = st.body;
    if (b->GetType() != ToB2(st.type)) {
        b->SetType(ToB2(st.type));
        // ApplyMass skips bodies that are not dynamic, so one that becomes dynamic needs its mass
        // worked out now.
        st.massDirty = true;
    }
    if (b->IsEnabled() != st.simulated) b->SetEnabled(st.simulated);
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    auto& st = rb.state();
    Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(st.type);
    def.position = B(t.position().xy());
    def.angle = t.rotation() * kRad;
    def.linearVelocity = B(st.velocity);
    def.angularVelocity = st.angularVelocity * kRad;
    def.linearDamping = st.drag;
    def.angularDamping = st.angularDrag;
    def.gravityScale = st.gravityScale;
    def.fixedRotation = (st.constraints & kFreezeRotation) != 0;
    def.bullet = st.continuous;
    def.enabled = st.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    st.body = world_->CreateBody(&def);
    st.heldPosition = t.position().xy();
    // Recording the version here keeps TeleportChanged from taking the starting placement for a
    // move by code.
    st.version = t.version();
    st.massDirty = true;
    // Colliders below may now belong to this body instead of a parent's or their own.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true)) c->MarkDirty();
    // Build gives up when one of its two bodies is missing, so joints that were waiting for this
    // body get another try.
    for (Joint2D* j : std::vector<Joint2D*>(joints_))
        if (!j->joint()) j->Build();
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    auto& st = rb.state();
    if (!st.body) return;
    // Keep the body's last motion for when it comes back.
    st.velocity = V(st.body->GetLinearVelocity());
    st.angularVelocity = st.body->GetAngularVelocity() * kDeg;
    // The fixtures die with the body, so colliders only drop their pointers. Marked dirty, they
    // are rebuilt by Flush on a parent's body or on a static body of their own.
    for (Collider2D* c : colliders_)
        if (c->state().body == st.body) {
            c->state().fixtures.clear();
            c->state().body = nullptr;
            c->state().rb = nullptr;
            c->state().dirty = true;
        }
    b2Body* b = st.body;
    // Cleared before the Box2D call, which also destroys the attached joints and reports them
    // through SayGoodbye.
    st.body = nullptr;
    world_->DestroyBody(b);  // end-of-contact calls still see the colliders alive
}

// Gives the body the mass asked for by spreading it evenly over its solid shapes. A 2 by 1 box
// with mass 4 has area 2, so its density becomes 2. Sensors add neither area nor mass.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    auto& st = rb.state();
    st.massDirty = false;
    b2Body* b = st.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    float area = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // With density 1 the computed mass equals the shape's area.
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
    }
    float mass = std::max(st.mass, 1e-4f);
    if (area > 1e-9f) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->IsSensor() ? 0.f : mass / area);
        // SetDensity alone leaves the body's mass as it was; this call sums the fixtures into
        // mass, centre and inertia.
        b->ResetMassData();
    } else {
        // Without solid area, as with only triggers or edges, there is no density to derive, so
        // the mass is set directly, with its centre at the body's origin and a small inertia so
        // that it can still turn.
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(0);
        b2MassData md;
        md.mass = mass;
        md.center = b2Vec2(0, 0);
        md.I = mass * 0.1f;
        b->SetMassData(&md);
    }
}

// ---- colliders -------------------------------------------------------------------------------

Rigidbody2D* FindRigidbody(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
                if (rb->state().body && !rb->gameObject().IsPendingDestroy()) return rb;
    return nullptr;
}

// The placement the fixtures depend on: with a body, the chain of local placements from the
// collider up to the body's object (and the body object's scale); without, the world placement.
std::vector<float> PoseKey(const Collider2D& c, const Rigidbody2D* rb) {
    std::vector<float> k;
    const Transform& t = c.transform();
    // A free collider's key has five numbers: x, y, rotation and the two scales. Flush relies on
    // this order when it moves the static body.
    if (!rb) {
        Vec3 p = t.position(), s = t.lossyScale();
        k = {p.x, p.y, t.rotation(), s.x, s.y};
        return k;
    }
    // The body's own position and rotation stay out of the key, otherwise every movement of the
    // body would rebuild its fixtures. A collider on the body's object has just the two scale
    // numbers, one on a direct child has seven.
    for (const Transform* x = &t; x && x != &rb->transform(); x = x->parent()) {
        Vec3 p = x->localPosition(), s = x->localScale();
        k.insert(k.end(), {p.x, p.y, x->localRotation(), s.x, s.y});
    }
    Vec3 s = rb->transform().lossyScale();
    k.insert(k.end(), {s.x, s.y});
    return k;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    auto& st = c.state();
    if (!st.registered) {
        st.registered = true;
        colliders_.push_back(&c);
    }
    // Set before Refresh, which may return without building; the flag then leaves the work to
    // Flush.
    st.dirty = true;
    Refresh(c);
}

void PhysicsWorld::Refresh(Collider2D& c) {
    auto& st = c.state();
    if (delivering_ || !st.registered || !c.isActiveAndEnabled() || c.gameObject().IsPendingDestroy()) return;
    Rigidbody2D* rb = FindRigidbody(c);
    BuildCollider(c, rb);
    // Mass is applied here at once so that it is right before the next step, for example for an
    // impulse given in between.
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::RefreshMass(Rigidbody2D& rb) {
    if (!delivering_ && rb.state().body) ApplyMass(rb);
}

// A collider switched off during delivery keeps its fixtures and its place in the list until Flush
// finds it inactive. One being destroyed is detached and unlisted immediately.
void PhysicsWorld::RemoveCollider(Collider2D& c, bool destroying) {
    auto& st = c.state();
    if (destroying || !delivering_) DetachFixtures(c);
    else st.dirty = true;
    if (!delivering_ || destroying) {
        if (st.registered) {
            st.registered = false;
            colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
        }
    }
}

// Ownership differs by case: on a rigidbody only this collider's fixtures are removed and the body
// must have its mass recomputed, while a free collider owns its static body and takes it down
// whole. Destroying touching fixtures makes Box2D call EndContact, so exit events can be queued
// from here.
void PhysicsWorld::DetachFixtures(Collider2D& c) {
    auto& st = c.state();
    if (st.body) {
        if (st.rb) {
            for (b2Fixture* f : st.fixtures) st.body->DestroyFixture(f);
            if (st.rb->state().body == st.body) st.rb->state().massDirty = true;
        } else {
            world_->DestroyBody(st.body);  // its own static body
        }
    }
    st.fixtures.clear();
    st.body = nullptr;
    st.rb = nullptr;
}

void PhysicsWorld::BuildCollider(Collider2D& c, Rigidbody2D* rb) {
    DetachFixtures(c);
    auto& st = c.state();
    st.dirty = false;
    // Layer and pose key are stored as built, so that Flush can tell later changes from them.
    st.layer = c.gameObject().layer();
    st.poseKey = PoseKey(c, rb);
    const Transform& t = c.transform();
    b2Body* body = nullptr;
    if (rb) {
        body = rb->state().body;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B(t.position().xy());
        def.angle = t.rotation() * kRad;
        body = world_->CreateBody(&def);
    }
    st.body = body;
    st.rb = rb;

    std::vector<Collider2D::Shape> shapes;
    c.BuildShapes(shapes);
    Vec3 ls = t.lossyScale();
    // A circle cannot become an ellipse, so the larger scale counts, without its sign: radius 0.5
    // under scale (-2, 1) becomes 1.
    float radiusScale = std::max(std::fabs(ls.x), std::fabs(ls.y));
    // Goes through world space, so offsets, child placements and scale are all baked into the
    // body's unscaled local points.
    auto toBody = [&](Vec2 p) { return body->GetLocalPoint(B(t.TransformPoint(p))); };

    b2FixtureDef fd;
    fd.friction = c.sharedMaterial().friction;
    fd.restitution = c.sharedMaterial().bounciness;
    fd.isSensor = c.isTrigger();
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (auto& sh : shapes) {
        if (sh.kind == Collider2D::ShapeKind::Circle) {
            b2CircleShape s;
            s.m_p = toBody(sh.center);
            s.m_radius = std::max(sh.radius * radiusScale, b2_linearSlop);
            fd.shape = &s;
            st.fixtures.push_back(body->CreateFixture(&fd));
        } else if (sh.kind == Collider2D::ShapeKind::Polygon) {
            std::vector<b2Vec2> pts;
            std::vector<Vec2> world;
            for (Vec2 p : sh.points) world.push_back(V(toBody(p)));
            // Welding comes after the scale is applied, because a small scale can bring points
            // together that were apart in the collider's own space.
            world = Weld(world);
            if (world.size() >= 2) {
                Vec2 d = world.front() - world.back();
                // Weld compares only neighbours in the list; in a closed outline the last point
                // can also fall on the first.
                if (d.x * d.x + d.y * d.y < 4.f * b2_linearSlop * b2_linearSlop) world.pop_back();
            }
            // An outline that has collapsed or has too many corners is left out, and the
            // collider's other shapes are still built. The absolute area lets mirrored outlines
            // through, as Set orders the points itself.
            if (world.size() < 3 || std::fabs(Area(world)) < 1e-5f || world.size() > b2_maxPolygonVertices) continue;
            for (Vec2 p : world) pts.push_back(B(p));
            b2PolygonShape s;
            s.Set(pts.data(), static_cast<int32>(pts.size()));  // checked above: a proper hull
            fd.shape = &s;
            st.fixtures.push_back(body->CreateFixture(&fd));
        } else {
            std::vector<Vec2> pts;
            for (Vec2 p : sh.points) pts.push_back(V(toBody(p)));
            pts = Weld(pts);
            if (pts.size() < 2) continue;
            if (sh.kind == Collider2D::ShapeKind::Chain) {
                std::vector<b2Vec2> v;
                for (Vec2 p : pts) v.push_back(B(p));
                // Ghost ends continue the line, so a wheel rolls smoothly off either end.
                b2Vec2 prev = v[0] + (v[0] - v[1]);
                b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
                b2ChainShape s;
                s.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
                fd.shape = &s;
                st.fixtures.push_back(body->CreateFixture(&fd));
            } else {
                for (size_t i = 0; i + 1 < pts.size(); ++i) {
                    b2EdgeShape s;
                    s.SetTwoSided(B(pts[i]), B(pts[i + 1]));
                    fd.shape = &s;
                    st.fixtures.push_back(body->CreateFixture(&fd));
                }
            }
        }
    }
    if (rb) {
        rb->state().massDirty = true;
        // A resting body asleep would never test its new shapes: a trigger switched on over
        // something it already covers would stay silent until the body moved.
        body->SetAwake(true);
    }
}

// ---- joints ----------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint2D& j) {
    // Enabling twice must not list the joint twice, or Flush would handle it twice.
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
    j.MarkDirty();
    if (!delivering_) j.Build();
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
    j.DestroyJoint();
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

// Box2D calls this when a joint goes down together with one of its bodies. The component must
// forget the pointer, or DestroyJoint would free it a second time; dirty lets Flush build a new
// joint once both bodies are back.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    for (Joint2D* j : joints_)
        if (j->joint() == joint) {
            j->ForgetJoint();
            j->MarkDirty();
        }
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_)) Reconcile(*rb);
    // Iterates a copy because switched-off colliders are erased from the list inside the loop.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) {
        auto& st = c->state();
        bool live = c->isActiveAndEnabled() && !c->gameObject().IsPendingDestroy();
        if (!live) {
            // Switched off inside a contact call: its fixtures go now.
            DetachFixtures(*c);
            st.registered = false;
            colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
            continue;
        }
        Rigidbody2D* rb = FindRigidbody(*c);
        // A differing rigidbody is how re-parenting, or a body that came or went further up, is
        // noticed.
        if (st.dirty || !st.body || rb != st.rb) {
            BuildCollider(*c, rb);
            continue;
        }
        std::vector<float> key = PoseKey(*c, rb);
        if (key != st.poseKey) {
            // Only position and rotation can be changed on an existing body; scale is baked into
            // the shapes, so a new scale means a rebuild.
            bool sameScale = !rb && key.size() == 5 && key[3] == st.poseKey[3] && key[4] == st.poseKey[4];
            if (sameScale) {
                // A free collider moved by code: move its static body, keep its contacts.
                st.body->SetTransform(b2Vec2(key[0], key[1]), key[2] * kRad);
                st.poseKey = key;
            } else {
                BuildCollider(*c, rb);
                continue;
            }
        }
        if (c->gameObject().layer() != st.layer) {
            st.layer = c->gameObject().layer();
            // Refilter makes Box2D ask ShouldCollide again for contacts that already exist, now
            // with the new layer.
            for (b2Fixture* f : st.fixtures) f->Refilter();
        }
    }
    for (Rigidbody2D* rb : bodies_)
        if (rb->state().massDirty) ApplyMass(*rb);
    for (Rigidbody2D* rb : bodies_) {
        auto& st = rb->state();
        // Impulses given while there was no body stay pending until one exists; once applied they
        // are cleared so that they act a single time.
        if (!st.hasPending || !st.body) continue;
        st.body->ApplyLinearImpulseToCenter(B(st.pendingImpulse), true);
        st.body->ApplyAngularImpulse(st.pendingAngularImpulse, true);
        st.pendingImpulse = {};
        st.pendingAngularImpulse = 0;
        st.hasPending = false;
    }
    for (Joint2D* j : std::vector<Joint2D*>(joints_)) {
        // Build leaves the joint dirty while a body is missing, so waiting joints come by here in
        // every Flush.
        if (j->dirty()) j->Build();
        j->Track();
    }
}

void PhysicsWorld::TeleportChanged() {
    for (Rigidbody2D* rb : bodies_) {
        auto& st = rb->state();
        if (!st.body) continue;
        Transform& t = rb->transform();
        // SyncTransforms records the version after its own writes, so a difference means that
        // something else moved the transform.
        if (t.version() == st.version) continue;
        st.body->SetTransform(B(t.position().xy()), t.rotation() * kRad);
        st.body->SetAwake(true);
        // A frozen position is held at the new place; with the old value the body would jump back
        // after the step.
        st.heldPosition = t.position().xy();
        st.version = t.version();
    }
}

void PhysicsWorld::SyncTransforms() {
    std::vector<std::pair<int, Rigidbody2D*>> order;
    for (Rigidbody2D* rb : bodies_)
        if (rb->state().body && rb->state().body->GetType() != b2_staticBody)
            order.push_back({Depth(rb->transform()), rb});
    // Writing a parent's placement carries its children along, so parents go first and each child
    // is then put at its own body's place. The stable sort keeps registration order among equals.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [d, rb] : order) {
        b2Body* b = rb->state().body;
        Transform& t = rb->transform();
        Vec3 p = t.position();
        // Physics knows no depth, so the object's z is kept.
        t.SetPosition({b->GetPosition().x, b->GetPosition().y, p.z});
        t.SetRotation(b->GetAngle() * kDeg);
    }
    // Read after the whole loop, so that no write made above looks like a teleport in the next
    // step.
    for (Rigidbody2D* rb : bodies_) rb->state().version = rb->transform().version();
}

void PhysicsWorld::FixedStep(float dt) {
    TeleportChanged();
    Flush();
    for (Rigidbody2D* rb : bodies_) {
        auto& st = rb->state();
        b2Body* b = st.body;
        if (!b) continue;
        if (st.moveP || st.moveR) {
            // The velocity that covers the way in one step: from 1.0 to 1.1 with dt 0.02 is 5
            // units per second. Moving this way, not by teleport, lets the body push what it
            // meets.
            if (st.moveP) b->SetLinearVelocity(B((st.moveTarget - V(b->GetPosition())) / dt));
            if (st.moveR) b->SetAngularVelocity((st.moveRotation * kRad - b->GetAngle()) / dt);
        }
        // Comes after the move above, so a frozen axis wins over a requested move.
        if (st.constraints & kFreezePosition) {
            b2Vec2 v = b->GetLinearVelocity();
            if (st.constraints & kFreezePositionX) v.x = 0;
            if (st.constraints & kFreezePositionY) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
    world_->Step(dt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    ++steps;
    for (Rigidbody2D* rb : bodies_) {
        auto& st = rb->state();
        b2Body* b = st.body;
        if (!b) continue;
        // The velocity served only for this step; left in place, the body would coast on past its
        // target.
        if (st.moveP || st.moveR) {
            if (st.moveP) b->SetLinearVelocity(b2Vec2(0, 0));
            if (st.moveR) b->SetAngularVelocity(0);
            st.moveP = st.moveR = false;
        }
        // The solver can still shift a body along a frozen axis while resolving contacts, so the
        // held coordinate is put back before transforms are written.
        if (st.constraints & kFreezePosition) {
            b2Vec2 p = b->GetPosition();
            if (st.constraints & kFreezePositionX) p.x = st.heldPosition.x;
            if (st.constraints & kFreezePositionY) p.y = st.heldPosition.y;
            b->SetTransform(p, b->GetAngle());
        }
    }
    SyncTransforms();
    // Delivered after SyncTransforms so that behaviours see the placements of this step.
    Deliver();
    Flush();
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
    auto inScene = [&](const Component* c) { return &c->gameObject().scene() == &scene; };
    // Copies are used because each removal erases from the list being walked.
    for (Joint2D* j : std::vector<Joint2D*>(joints_))
        if (inScene(j)) RemoveJoint(*j);
    for (Collider2D* c : std::vector<Collider2D*>(colliders_))
        if (inScene(c)) RemoveCollider(*c, true);
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_))
        if (inScene(rb)) RemoveBody(*rb, true);
    // Taking the fixtures down queues exit events; they are dropped here and not delivered to
    // behaviours.
    events_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) it = it->second <= 0 ? pairs_.erase(it) : std::next(it);
    // A world with nothing left in it starts afresh: Box2D's pools and proxy order would otherwise
    // carry the last race into the next one, and the same inputs must give the same race.
    if (bodies_.empty() && colliders_.empty() && joints_.empty()) {
        pairs_.clear();
        MakeWorld();
    }
}

// ---- contacts --------------------------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (ca && cb) {
        int la = ca->state().layer, lb = cb->state().layer;
        if (ignore[la][lb]) return false;
    }
    return b2ContactFilter::ShouldCollide(a, b);
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->state().fixtures) f->Refilter();
}

namespace {
// Orders the two by address, so that a pair finds the same entry whichever way round Box2D reports
// it.
std::pair<const Collider2D*, const Collider2D*> Key(const Collider2D* a, const Collider2D* b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}
}  // namespace

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Counts touching fixture pairs per collider pair, since one collider may have several
    // fixtures. If two triangles of a polygon land on a floor, the count goes to 1 and reports a
    // begin, then to 2 in silence; EndContact reports only when it is back at 0.
    if (++pairs_[Key(a, b)] != 1) return;
    ContactEvent e;
    e.begin = true;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Handles, not pointers, because a collider may be destroyed between this call and the
    // delivery.
    e.a = Handle<Collider2D>(a);
    e.b = Handle<Collider2D>(b);
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Sensor contacts have no contact points, so the midpoint between the two mass centres stands
    // in for one.
    b2Vec2 at = 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        for (int i = 0; i < n; ++i) e.points.push_back({V(wm.points[i]), V(wm.normal), wm.separations[i]});
        if (n > 0) at = wm.points[0];
    }
    // Stored now because by the time of delivery the solver has changed the velocities.
    e.velocityA = V(ba->GetLinearVelocityFromWorldPoint(at));
    e.velocityB = V(bb->GetLinearVelocityFromWorldPoint(at));
    events_.push_back(std::move(e));
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(Key(a, b));
    if (it == pairs_.end()) return;
    if (--it->second > 0) return;
    pairs_.erase(it);
    ContactEvent e;
    e.begin = false;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    e.a = Handle<Collider2D>(a);
    e.b = Handle<Collider2D>(b);
    events_.push_back(std::move(e));
}

bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
    auto it = pairs_.find(Key(&a, &b));
    return it != pairs_.end() && it->second > 0;
}

void PhysicsWorld::Deliver() {
    if (events_.empty()) return;
    delivering_ = true;
    // Taken out of the member first: callbacks may destroy colliders, which queues new end events,
    // and these wait in events_ for the next Deliver.
    std::vector<ContactEvent> events = std::move(events_);
    events_.clear();
    for (const ContactEvent& e : events) {
        if (Collider2D* a = e.a.get())
            if (Collider2D* b = e.b.get()) DeliverOne(*a, *b, e, true);
        // Both handles are resolved again, since the calls to the first collider's side may have
        // destroyed either one.
        if (Collider2D* a = e.a.get())
            if (Collider2D* b = e.b.get()) DeliverOne(*b, *a, e, false);
    }
    delivering_ = false;
}

void PhysicsWorld::DeliverOne(Collider2D& self, Collider2D& other, const ContactEvent& e, bool selfIsA) {
    // The collider's own object hears it, and the body's object when that is another one.
    std::vector<GameObject*> receivers{&self.gameObject()};
    if (Rigidbody2D* rb = self.state().rb; rb && &rb->gameObject() != &self.gameObject())
        receivers.push_back(&rb->gameObject());
    Collision2D col;
    if (!e.trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.state().rb;
        col.otherRigidbody = self.state().rb;
        col.gameObject = &other.gameObject();
        col.transform = &other.transform();
        col.contacts = e.points;
        // Box2D's normal points from A to B, while receivers expect it from the other collider
        // towards themselves, so it is turned round when the receiver is A.
        if (selfIsA)
            for (auto& p : col.contacts) p.normal = -p.normal;
        col.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    }
    Handle<Collider2D> otherH(other);
    for (GameObject* g : receivers) {
        if (!g->activeInHierarchy() || g->IsPendingDestroy()) continue;
        // A snapshot of handles, since a callback may add or remove components on the object while
        // this loop runs. The checks before each call stop it once the component, the other
        // collider or the object is gone.
        std::vector<Handle<Component>> comps;
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || !otherH || g->IsPendingDestroy()) continue;
            if (e.trigger) {
                if (e.begin) c->OnTriggerEnter2D(other);
                else c->OnTriggerExit2D(other);
            } else {
                if (e.begin) c->OnCollisionEnter2D(col);
                else c->OnCollisionExit2D(col);
            }
        }
    }
}

}  // namespace platform::physics_detail
