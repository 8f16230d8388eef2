/*
 * Outlines shapes given in world units; each shape ends up as segments in Line, where the camera
 * turns both ends into screen pixels.
 */
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"

namespace platform::render {

void DebugDraw::Line(Vec2 a, Vec2 b, Color c) {
    dc_.Line(cam_.WorldToScreenPoint(a).xy(), cam_.WorldToScreenPoint(b).xy(), c);
}

void DebugDraw::Circle(Vec2 centre, float radius, Color c, int segments) {
    // Fewer than three segments would not enclose anything.
    segments = std::max(3, segments);
    Vec2 prev = centre + Vec2{radius, 0};
    for (int i = 1; i <= segments; ++i) {
        float a = 2 * mathf::kPi * i / segments;
        Vec2 p = centre + Vec2{std::cos(a) * radius, std::sin(a) * radius};
        Line(prev, p, c);
        prev = p;
    }
}

void DebugDraw::Polygon(const Vec2* points, int count, Color c) {
    // The modulo joins the last point to the first; a count of zero draws nothing.
    for (int i = 0; i < count; ++i) Line(points[i], points[(i + 1) % count], c);
}

void DebugDraw::Box(Vec2 min, Vec2 max, Color c) {
    Vec2 p[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Polygon(p, 4, c);
}

}  // namespace platform::render
