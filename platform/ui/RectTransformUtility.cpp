/*
 * Forwards screen-to-box questions to the RectTransform itself and world-to-screen ones to the
 * camera.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera*,
                                                              Vec2& localPoint) {
    return rect.ScreenToLocal(screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera*) {
    return rect.ContainsScreenPoint(screenPoint);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vec3 world) {
    // Without a camera the point is taken to be in screen pixels already, and its z is dropped.
    if (!cam) return world.xy();
    return cam->WorldToScreenPoint(world).xy();
}

}  // namespace platform
