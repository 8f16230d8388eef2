// Bodies, colliders, joints and contact calls, driven through the real main loop and real Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

// Shared by all Ears, so it records the order of calls across objects as well as the calls
// themselves. SetUp empties it.
std::vector<std::string> g_log;

// Writes every contact call it hears as "<me> <call> <other name>/<other tag>".
struct Ear : Behaviour {
    // Optional extra step for a test, run inside the contact call after the line is logged. A hook
    // that destroys its own object therefore still leaves its line.
    std::function<void(Collision2D&)> onEnter;
    void OnCollisionEnter2D(Collision2D& c) override {
        g_log.push_back(name() + " enter " + c.gameObject->name() + "/" + c.gameObject->tag());
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(Collision2D& c) override { g_log.push_back(name() + " exit " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D& o) override { g_log.push_back(name() + " tenter " + o.name()); }
    void OnTriggerExit2D(Collider2D& o) override { g_log.push_back(name() + " texit " + o.name()); }
};

// Starts from an empty world with default layer rules and the same gravity, then lets the test
// describe its scene as a function given to Load. Steps and Seconds move the main loop on from
// there.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        // Layer rules are static and are not tied to a scene, so rules set by an earlier test
        // would otherwise carry over.
        Physics2D::ResetLayerCollisions();
        Physics2D::SetGravity({0, -9.81f});
        g_log.clear();
        // The scene function looks up build when the scene is loaded, not now. One registration
        // therefore serves several Load calls with different contents.
        SceneManager::Register("T", [this](Scene& s) {
            if (build) build(s);
        });
    }
    void TearDown() override { SceneManager::Shutdown(true); }
    // Replaces the current scene with what b creates and runs one frame, so pointers that b stores
    // in locals can be used once this returns.
    void Load(std::function<void(Scene&)> b) {
        build = std::move(b);
        SceneManager::LoadScene("T");
        MainLoop::RunFrame(1.0 / 60);
    }
    // Whole physics steps, through frames of 1/60 s.
    static void Steps(int n) {
        // Counts steps, not frames: at 60 frames and 50 steps a second some frames run no step,
        // and n frames would fall short of n steps.
        int64_t until = Time::fixedStepCount() + n;
        while (Time::fixedStepCount() < until) MainLoop::RunFrame(1.0 / 60);
    }
    static void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) MainLoop::RunFrame(1.0 / 60);
    }
    // The box is 1 high and its centre sits 0.5 below y, so its top lies exactly at y. It gets no
    // Rigidbody2D and stays put as static ground.
    static GameObject& Floor(Scene& s, float y = 0, const char* name = "Floor") {
        auto& g = s.CreateObject(name);
        g.transform().SetPosition({0, y - 0.5f, 0});
        g.AddComponent<BoxCollider2D>(Vec2{200, 1});
        return g;
    }
    // Lying on a floor at 0, the centre comes to rest at height r. The body is made before its
    // collider and is dynamic by default.
    static GameObject& Ball(Scene& s, Vec2 at, const char* name = "Ball", float r = 0.5f) {
        auto& g = s.CreateObject(name);
        g.transform().SetPosition(at);
        g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>(r);
        return g;
    }
    std::function<void(Scene&)> build;
};

TEST_F(PhysicsTest, AddForceIsOneStepsImpulseAndImpulseIsAnImpulse) {
    struct Push : Behaviour {
        ForceMode2D mode;
        Vec2 f;
        bool done = false;
        void FixedUpdate() override {
            if (done) return;
            // Marked before the push, so the force is given in a single step however many follow.
            done = true;
            gameObject().GetComponent<Rigidbody2D>()->AddForce(f, mode);
        }
    };
    struct Case { ForceMode2D mode; Vec2 f; float expectVx; };
    // A force acts for one step of 0.02 s: 100 × 0.02 = 2 of impulse on mass 2 gives speed 1, the
    // same as the plain impulse of 2. 3500 × 0.02 / 2 gives 35.
    for (Case c : {Case{ForceMode2D::Force, {100, 0}, 1.0f}, Case{ForceMode2D::Impulse, {2, 0}, 1.0f},
                   Case{ForceMode2D::Force, {3500, 0}, 35.0f}}) {
        Rigidbody2D* rb = nullptr;
        Load([&](Scene& s) {
            auto& g = s.CreateObject("Box");
            rb = &g.AddComponent<Rigidbody2D>();
            rb->SetMass(2);
            // Without gravity the push is the only thing that changes the velocity, so it can be
            // compared closely.
            rb->SetGravityScale(0);
            g.AddComponent<BoxCollider2D>();
            auto& p = g.AddComponent<Push>();
            p.mode = c.mode;
            p.f = c.f;
        });
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectVx, 1e-4f);
        Steps(5);  // nothing more is added
        EXPECT_NEAR(rb->velocity().x, c.expectVx, 1e-4f);
        EXPECT_NEAR(rb->mass(), 2, 1e-6f);
    }
}

// A piece made during play and pushed at once (a splash drop, a crate plank) moves by its own
// mass, even though its colliders are only built at the next step.
TEST_F(PhysicsTest, PushOnAFreshlyMadeBodyIsKeptUntilItHasItsMass) {
    Load([](Scene&) {});
    // Made after the load, outside the scene function, as objects created in the middle of play
    // are.
    auto& g = SceneManager::ActiveScene().CreateObject("Drop");
    auto& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetMass(0.5f);
    g.AddComponent<CircleCollider2D>(0.2f);
    // The push comes before the first step, when the collider is not built yet. Divided by the
    // mass set above it must give 0.4 and 0.8, not the speed for some provisional mass.
    rb.AddForce({10, 20}, ForceMode2D::Force);  // 0.2 by 0.4 of impulse on 0.5 kg
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 0.4f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.8f, 1e-4f);
    Steps(3);
    EXPECT_NEAR(rb.velocity().x, 0.4f, 1e-4f) << "given once only";
}

TEST_F(PhysicsTest, GroundChainHoldsBodiesFromAboveOnlyWhenWoundForIt) {
    std::vector<Vec2> surface;
    // 101 points from left to right along a wave 1.5 high. Both rounds use the same list, so only
    // the way it is wound differs.
    for (float x = -50; x <= 50; x += 1) surface.push_back({x, 1.5f * std::sin(x * 0.3f)});
    auto heightAt = [&](float x) { return 1.5f * std::sin(x * 0.3f); };
    for (bool asGround : {true, false}) {
        std::vector<GameObject*> balls;
        Load([&](Scene& s) {
            auto& g = s.CreateObject("Ground");
            auto& e = g.AddComponent<EdgeCollider2D>();
            if (asGround) e.SetGroundPoints(surface);
            else e.SetPoints(surface);  // listed left to right: solid from below only
            for (float x = -40; x <= 40; x += 8) balls.push_back(&Ball(s, {x, 5}, "Ball", 0.4f));
        });
        // Three seconds of free fall from height 5 end near -39, so the limits below tell a held
        // ball from a lost one without doubt.
        Seconds(3);
        for (GameObject* b : balls) {
            Vec3 p = b->transform().position();
            if (asGround) EXPECT_GT(p.y, heightAt(p.x) - 0.1f) << "fell through at x=" << p.x;
            else EXPECT_LT(p.y, -10) << "a wrongly wound chain should let it through";
        }
    }
}

TEST_F(PhysicsTest, CollisionBeginAndEndReachBothObjectsOnceWithNamesAndTags) {
    GameObject* box = nullptr;
    Load([&](Scene& s) {
        auto& f = Floor(s);
        f.SetTag("Ground");
        f.AddComponent<Ear>();
        box = &s.CreateObject("Crate");
        box->SetTag("Prop");
        box->transform().SetPosition({0, 2});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>();
        box->AddComponent<Ear>();
    });
    // Two seconds include many steps of lying still. A call repeated per step would make the log
    // longer than the two lines expected.
    Seconds(2);  // lands and rests: one begin, however long it lies there
    std::vector<std::string> want{"Floor enter Crate/Prop", "Crate enter Floor/Ground"};
    // Compares the whole log, so extra calls and a changed order fail as well as missing ones.
    EXPECT_EQ(g_log, want);
    g_log.clear();
    box->transform().SetPosition({0, 10});  // moved by code: teleports, the contact ends
    // Two steps are enough to notice the lost contact and far too few for the crate to fall back
    // down from 10 and land again.
    Steps(2);
    want = {"Floor exit Crate", "Crate exit Floor"};
    EXPECT_EQ(g_log, want);
}

TEST_F(PhysicsTest, TriggerReportsOverlapAndLetsTheBodyPass) {
    GameObject* ball = nullptr;
    Load([&](Scene& s) {
        auto& t = s.CreateObject("Star");
        // Star has no Rigidbody2D and is itself the trigger. The ball's own collider is solid, yet
        // both sides hear of the overlap.
        t.AddComponent<BoxCollider2D>(Vec2{2, 1}).SetTrigger(true);
        t.AddComponent<Ear>();
        ball = &Ball(s, {0, 3});
        ball->AddComponent<Ear>();
    });
    Seconds(2);
    std::vector<std::string> want{"Star tenter Ball", "Ball tenter Star", "Star texit Ball", "Ball texit Star"};
    EXPECT_EQ(g_log, want);
    // Nothing slowed the ball: two seconds of fall take it from 3 to well below -3.
    EXPECT_LT(ball->transform().position().y, -3);
}

TEST_F(PhysicsTest, TriggerSwitchedOnOnARestingBodyReportsWhatItCovers) {
    GameObject* wind = nullptr;
    Load([&](Scene& s) {
        auto& spot = s.CreateObject("Spot");
        spot.AddComponent<BoxCollider2D>(Vec2{2, 2}).SetTrigger(true);
        spot.AddComponent<Ear>();
        auto& tool = s.CreateObject("Tool");
        tool.transform().SetPosition({5, 0, 0});
        tool.AddComponent<Rigidbody2D>().SetGravityScale(0);
        tool.AddComponent<Ear>();
        wind = &s.CreateObject("Wind");
        // Wind has no body of its own, so its collider belongs to the body of Tool. Tool stands at
        // 5 and the child is offset by -5, which puts the collider at the origin.
        wind->transform().SetParent(&tool.transform(), false);
        wind->transform().SetLocalPosition({-5, 0, 0});  // right over the spot
        wind->AddComponent<BoxCollider2D>(Vec2{1, 1}).SetTrigger(true);
        wind->SetActive(false);
    });
    Seconds(2);  // long enough for the body to fall asleep
    // Nothing may be logged while Wind is off, although its place already covers the spot.
    ASSERT_TRUE(g_log.empty());
    wind->SetActive(true);
    Steps(2);
    // Spot is told of the object that carries the collider, Wind. The call for the other side goes
    // to the object with the body, Tool.
    std::vector<std::string> want{"Spot tenter Wind", "Tool tenter Spot"};
    EXPECT_EQ(g_log, want);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughAndALayerChangeTakesEffect) {
    Physics2D::IgnoreLayerCollision(8, 9, true);
    // Asked with the layers the other way round: the rule holds for the pair, whatever the order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    GameObject *ballOn9 = nullptr, *ballOn0 = nullptr, *prop = nullptr;
    Load([&](Scene& s) {
        prop = &Floor(s, 0, "Prop");
        prop->SetLayer(8);
        ballOn9 = &Ball(s, {-3, 2}, "Smashed");
        ballOn9->SetLayer(9);
        ballOn0 = &Ball(s, {3, 2}, "Other");
    });
    Seconds(2);
    EXPECT_LT(ballOn9->transform().position().y, -5);
    EXPECT_NEAR(ballOn0->transform().position().y, 0.5f, 0.05f);
    // This ball already lies on the prop, so the change has to undo an existing contact and not
    // just filter new ones.
    ballOn0->SetLayer(9);  // smashed while resting: falls through from the next step
    Seconds(1);
    EXPECT_LT(ballOn0->transform().position().y, -1);
}

TEST_F(PhysicsTest, ChangesMadeInsideContactCallsAreAppliedSafely) {
    // A: destroys itself on contact. B: turns into a trigger. C: becomes static. D: its collider goes.
    std::map<std::string, GameObject*> obj;
    Load([&](Scene& s) {
        Floor(s).AddComponent<Ear>();
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            // The balls stand 4 apart and do not touch each other. Each falls 1 before its lower
            // edge meets the floor.
            auto& b = Ball(s, {-6.f + 4 * i, 1.5f}, names[i]);
            obj[names[i]] = &b;
            auto& ear = b.AddComponent<Ear>();
            // The hooks run long after this loop, so they keep a copy of the pointer.
            GameObject* me = &b;
            if (i == 0) ear.onEnter = [me](Collision2D&) { Destroy(me); };
            if (i == 1) ear.onEnter = [me](Collision2D&) { me->GetComponent<Collider2D>()->SetTrigger(true); };
            if (i == 2) ear.onEnter = [me](Collision2D&) { me->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static); };
            if (i == 3) ear.onEnter = [me](Collision2D&) { Destroy(me->GetComponent<Collider2D>()); };
        }
    });
    Steps(1);
    // Counted after one step, while all four are still in the air: the floor and four balls make
    // 5.
    int bodiesBefore = Physics2D::BodyCount();
    EXPECT_EQ(bodiesBefore, 5);
    Seconds(2);
    // Looks for single lines because only their presence matters here, not the order in which the
    // four balls land.
    auto has = [&](const std::string& line) { return std::find(g_log.begin(), g_log.end(), line) != g_log.end(); };
    for (const char* n : {"A", "B", "C", "D"}) {
        EXPECT_TRUE(has(std::string("Floor enter ") + n + "/Untagged")) << n;
        EXPECT_TRUE(has(std::string(n) + " enter Floor/Untagged")) << n;
    }
    // D lost just its collider, so its body still counts. The pointer to A is not used after this,
    // since the object is gone.
    EXPECT_EQ(Physics2D::BodyCount(), bodiesBefore - 1);  // A's body went with it
    EXPECT_LT(obj["B"]->transform().position().y, -3);    // a trigger now: fell through
    // B became a trigger while touching the floor, so the same pair is now reported as an overlap.
    EXPECT_TRUE(has("B tenter Floor"));
    EXPECT_GT(obj["C"]->transform().position().y, 0.3f);  // static where it landed
    EXPECT_LT(obj["D"]->transform().position().y, -3);    // no collider left: fell
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheNearestBodyUpTheTree) {
    GameObject* root = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        root = &s.CreateObject("Truck");
        root->transform().SetPosition({0, 3});
        // The root has a body but no collider, and the part below it has a collider but no body.
        // The mass set here must hold although the shape comes from the child.
        root->AddComponent<Rigidbody2D>().SetMass(4);
        auto& part = s.CreateObject("Part", root);
        part.transform().SetLocalPosition({0, -1});
        part.AddComponent<BoxCollider2D>(Vec2{2, 0.5f});
    });
    Seconds(2);
    // A third body would mean that the part had been given one of its own instead of joining the
    // truck.
    EXPECT_EQ(Physics2D::BodyCount(), 2);  // the floor's own static body and the truck's
    auto* col = root->transform().GetChild(0)->gameObject().GetComponent<Collider2D>();
    EXPECT_EQ(col->attachedRigidbody(), root->GetComponent<Rigidbody2D>());
    // The part (0.25 half height) rests on the floor, the root 1 above its centre.
    EXPECT_NEAR(root->transform().position().y, 1.25f, 0.05f);
    EXPECT_NEAR(root->GetComponent<Rigidbody2D>()->mass(), 4, 1e-5f);
}

TEST_F(PhysicsTest, FrozenRotationHoldsUntilReleased) {
    Rigidbody2D* rb = nullptr;
    Load([&](Scene& s) {
        auto& g = s.CreateObject("Snowman");
        rb = &g.AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetFreezeRotation(true);
        g.AddComponent<BoxCollider2D>(Vec2{1, 2});
    });
    Steps(1);
    // An upward push half a unit right of the centre would normally spin the box. While rotation
    // is frozen it may only lift it.
    rb->AddForceAtPosition({0, 50}, rb->position() + Vec2{0.5f, 0}, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_NEAR(rb->rotation(), 0, 1e-4f);
    rb->SetFreezeRotation(false);
    // Takes away the upward speed left by the first push before the second one is given.
    rb->SetVelocity({});
    rb->AddForceAtPosition({0, 5}, rb->position() + Vec2{0.5f, 0}, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_GT(rb->rotation(), 1);
    // The turn has to reach the transform as well, not just the physics body.
    EXPECT_GT(rb->transform().rotation(), 1);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesAfterOneStepAndStops) {
    Rigidbody2D* rb = nullptr;
    Load([&](Scene& s) {
        auto& g = s.CreateObject("Lift");
        rb = &g.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        g.AddComponent<BoxCollider2D>();
    });
    // The target is to be met within a single step, however far off it is. 0.5 in 0.02 s amounts
    // to a speed of 25.
    rb->MovePosition({0.5f, 0.25f});
    rb->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(rb->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(rb->transform().rotation(), 30, 1e-2f);
    Steps(3);
    // If that speed stayed on the body, three more steps would carry it on to 2.0.
    EXPECT_NEAR(rb->position().x, 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, WheelJointCarriesTheWheelOnItsSpringAndMotor) {
    Rigidbody2D *chassis = nullptr, *wheel = nullptr;
    WheelJoint2D* joint = nullptr;
    Load([&](Scene& s) {
        auto& c = s.CreateObject("Chassis");
        c.transform().SetPosition({0, 5});
        chassis = &c.AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
        c.AddComponent<BoxCollider2D>(Vec2{3, 1});
        // The wheel is a child of the chassis but has its own Rigidbody2D, so its collider belongs
        // to the wheel. Its local place (1, -1) is (1, 4) in the world, the same point as the
        // joint's anchor.
        auto& w = s.CreateObject("Wheel", &c);
        w.transform().SetLocalPosition({1, -1});
        wheel = &w.AddComponent<Rigidbody2D>();
        w.AddComponent<CircleCollider2D>(0.4f);
        joint = &c.AddComponent<WheelJoint2D>();
        joint->SetConnectedBody(wheel);
        joint->SetAnchor({1, -1});
        joint->SetSuspension({4, 0.7f, 90});
        joint->SetUseMotor(true);
        joint->SetMotor({-360, 1000});
    });
    Seconds(3);
    // Hangs on the spring a little below its anchor, straight below it, turning at the motor speed.
    EXPECT_NEAR(wheel->position().x, 1, 1e-3f);
    EXPECT_LT(wheel->position().y, 4);
    // The weight pulls the wheel below 4, but the spring must hold it within 0.1 of the anchor.
    EXPECT_GT(wheel->position().y, 3.9f);
    EXPECT_NEAR(wheel->angularVelocity(), -360, 1);
    // The chassis is static, so the speed measured at the joint equals the wheel's own.
    EXPECT_NEAR(joint->jointSpeed(), -360, 1);
}

TEST_F(PhysicsTest, HingeWithoutConnectedBodyPinsToTheWorld) {
    Rigidbody2D* rb = nullptr;
    Load([&](Scene& s) {
        auto& g = s.CreateObject("Pendulum");
        g.transform().SetPosition({2, 0});
        rb = &g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>(0.2f);
        g.AddComponent<HingeJoint2D>().SetAnchor({-2, 0});  // the world point (0, 0)
    });
    Seconds(2);
    // The swing may be at any angle by now, but the distance to the pin stays at the starting 2. A
    // hinge that did not hold would let the body fall away.
    EXPECT_NEAR(Vec2::Distance(rb->position(), {0, 0}), 2, 0.02f);
}

TEST_F(PhysicsTest, UnloadingTheSceneClearsItsBodies) {
    Load([&](Scene& s) {
        Floor(s);
        Ball(s, {0, 2});
    });
    EXPECT_GE(Physics2D::BodyCount(), 2);
    // Loading an empty scene unloads the old one. Its bodies must go too, including the one the
    // floor got without having a Rigidbody2D.
    Load([](Scene&) {});
    EXPECT_EQ(Physics2D::BodyCount(), 0);
}

TEST_F(PhysicsTest, DebugOutlinesCoverEveryCollider) {
    Load([&](Scene& s) {
        Floor(s);
        Ball(s, {0, 2});
        auto& t = s.CreateObject("Trigger");
        t.AddComponent<BoxCollider2D>().SetTrigger(true);
    });
    Steps(1);
    auto lines = Physics2D::DebugOutlines();
    int triggers = 0, statics = 0, dynamics = 0;
    for (auto& l : lines) {
        // A comparison adds 1 or 0. The trigger has no Rigidbody2D either, yet its four edges
        // count as trigger and not as static, which leaves the floor's four alone there.
        triggers += l.kind == PhysicsDebugSegment::Kind::Trigger;
        statics += l.kind == PhysicsDebugSegment::Kind::Static;
        dynamics += l.kind == PhysicsDebugSegment::Kind::Dynamic;
    }
    EXPECT_EQ(triggers, 4);
    EXPECT_EQ(statics, 4);
    EXPECT_EQ(dynamics, 17);  // 16-sided circle and its spoke
}

TEST_F(PhysicsTest, ConcavePolygonIsSolidWhereItIsDrawn) {
    Load([&](Scene& s) {
        auto& g = s.CreateObject("U");
        // A "U": its notch (x −0.5 … 0.5, y 0.5 … 2) is empty.
        g.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{-2, 0}, {2, 0}, {2, 2}, {0.5f, 2}, {0.5f, 0.5f},
                                                             {-0.5f, 0.5f}, {-0.5f, 2}, {-2, 2}});
    });
    // One step first, so the collider is built before the world is asked about it.
    Steps(1);
    EXPECT_NE(Physics2D::OverlapPoint({-1.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0.25f}), nullptr);
    // Inside the outline's convex hull but outside the shape itself. A collider that filled the
    // hull would be found here.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.5f}), nullptr);
    auto hit = Physics2D::Raycast({0, 5}, {0, -1});
    ASSERT_TRUE(hit);
    // The ray drops through the notch to its bottom at 0.5. With the notch filled it would stop at
    // 2.
    EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);
}

}  // namespace
