// The --physics-debug overlay: collider outlines drawn through the renderer's debug-draw hook.
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

#ifdef BRUM_PHYSICS_DEBUG_DRAW
#include "platform/render/RenderPipeline.h"
#endif

namespace platform {

// The switch itself is kept in the world even in builds without BRUM_PHYSICS_DEBUG_DRAW, so
// debugDraw() still answers there.
void Physics2D::SetDebugDraw(bool on) {
    auto& w = physics_detail::PhysicsWorld::Get();
    w.debugDraw = on;
#ifdef BRUM_PHYSICS_DEBUG_DRAW
    // Id of the registered callback, with -1 for none; testing it keeps a second
    // SetDebugDraw(true) from drawing the outlines twice.
    static int hook = -1;
    if (on && hook < 0) {
        hook = render::RenderPipeline::AddDebugDraw([](render::DebugDraw& d) {
            using K = PhysicsDebugSegment::Kind;
            // The outlines are collected anew whenever the hook runs, so no box or joint pointer
            // is held between frames.
            for (auto& s : DebugOutlines()) {
                Color c = s.kind == K::Static     ? Color{0.3f, 1, 0.3f, 1}
                          : s.kind == K::Trigger  ? Color{1, 1, 0.2f, 1}
                          : s.kind == K::Joint    ? Color{0.3f, 0.8f, 1, 1}
                          : s.kind == K::Sleeping ? Color{0.6f, 0.6f, 0.6f, 1}
                          : s.kind == K::Kinematic ? Color{0.8f, 0.5f, 1, 1}
                                                   : Color{1, 0.4f, 0.4f, 1};
                d.Line(s.a, s.b, c);
            }
        });
    } else if (!on && hook >= 0) {
        // The id is reset after removal so that switching on again registers a new hook.
        render::RenderPipeline::RemoveDebugDraw(hook);
        hook = -1;
    }
#endif
}

}  // namespace platform
