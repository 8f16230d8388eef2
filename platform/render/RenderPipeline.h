#pragma once
// The frame's drawing: background of the main camera, the world pass (sprites and particles), the
// debug-draw hooks, then the passes registered above it (the canvas). One call draws one frame
// into whatever renderer is current (the window, or the off-screen one of a screenshot).
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"

namespace platform {
class Camera;
}

namespace platform::render {

// Line drawing in world units for overlays such as collider outlines (--physics-debug).
class DebugDraw {
public:
    DebugDraw(DrawContext& dc, const Camera& cam) : dc_(dc), cam_(cam) {}
    void Line(Vec2 a, Vec2 b, Color c);
    void Circle(Vec2 centre, float radius, Color c, int segments = 24);
    void Polygon(const Vec2* points, int count, Color c);  // closed outline
    void Box(Vec2 min, Vec2 max, Color c);
    const Camera& camera() const { return cam_; }

private:
    DrawContext& dc_;
    const Camera& cam_;
};

using DebugDrawHook = std::function<void(DebugDraw&)>;
using PassFn = std::function<void(DrawContext&)>;

class RenderPipeline {
public:
    // Called after the world pass, while a camera exists; returns an id for removal.
    static int AddDebugDraw(DebugDrawHook hook);
    static void RemoveDebugDraw(int id);
    // Passes drawn after the world, in ascending order (the canvas uses 100).
    static int AddPass(int order, PassFn pass);
    static void RemovePass(int id);

    // Draws one whole frame into `dc`.
    static void DrawFrame(DrawContext& dc);
    // The world pass alone: sprites and particles of every live renderer under `cam`.
    static void DrawWorld(DrawContext& dc, const Camera& cam);
    // Sprites drawn by the last DrawFrame (benchmarks and tests).
    static int lastSpriteCount();
};

}  // namespace platform::render
