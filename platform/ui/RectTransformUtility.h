#pragma once
// Screen ↔ canvas conversions for drag handlers and scene code.
#include "platform/core/Math.h"

namespace platform {

class RectTransform;
class Camera;

class RectTransformUtility {
public:
    // A screen point in `rect`'s own units (relative to its pivot). The camera is unused: canvases
    // are drawn in screen space. False when the box is degenerate (scale 0).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* cam,
                                                   Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* cam = nullptr);
    // A world point seen by the camera, in screen pixels.
    static Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world);
};

}  // namespace platform
