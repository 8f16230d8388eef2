#pragma once
// The 2D physics world as behaviours see it: gravity, layers and their collision matrix, queries and
// the collider outlines of the debug overlay. Box2D sits behind it; angles are degrees here.
//
// Frame contract (each physics step of the main loop, after the behaviours' FixedUpdate):
//   1. transforms moved by code teleport their bodies; new, changed or removed colliders and
//      joints are applied;
//   2. the world steps (8 velocity / 3 position iterations);
//   3. transforms follow their bodies (parents before children);
//   4. contact and trigger begin/end calls go to the behaviours of both objects;
//   5. what those calls changed (removal, body type, trigger switch, re-parenting) is applied.
// Loading a scene clears every body of the scene being unloaded.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null when nothing was hit
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// One line of the collider outlines, in world units.
struct PhysicsDebugSegment {
    enum class Kind { Static, Dynamic, Kinematic, Sleeping, Trigger, Joint };
    Vec2 a, b;
    Kind kind = Kind::Static;
};

class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static Vec2 gravity();                // (0, −9.81) unless changed
    static void SetGravity(Vec2 g);

    // The layer collision matrix (layers are GameObject::layer(), 0 … 31). Symmetric; all pairs
    // collide by default. Changing it re-filters existing contacts before the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Back to "everything collides" (tests, start-up).
    static void ResetLayerCollisions();

    // First collider hit along the ray; triggers are skipped unless asked for.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                uint32_t layerMask = kAllLayers, bool hitTriggers = false);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // Outlines of every collider and joint, for the --physics-debug overlay.
    static std::vector<PhysicsDebugSegment> DebugOutlines();
    static bool debugDraw();              // the overlay switch (off by default)
    static void SetDebugDraw(bool on);

    // Bodies in the world (including each free collider's own static body): tests and benchmarks.
    static int BodyCount();
    // Steps taken by the physics world since start-up.
    static int64_t StepCount();
    // Puts the world's hook into the main loop; done by the first body or collider, harmless to repeat.
    static void Install();
};

}  // namespace platform
