#pragma once
// The game area inside a window: as large as fits, centred, with black bars on the sides that are
// left over. The UI is laid out on a 16:9 reference (1920 × 1080) and anchored to the screen's
// edges, so any phone shape between kMinAspect and kMaxAspect is filled.
#include "platform/core/Math.h"

namespace platform::render {

struct Viewport {
    int x = 0, y = 0;  // top-left of the game area inside the window, in output pixels
    int w = 0, h = 0;
    bool operator==(const Viewport&) const = default;
};

class Letterbox {
public:
    static constexpr float kAspect = 1920.f / 1080.f;
    // The biggest centred area of `aspect` inside a window of outputW × outputH pixels (at least 1×1).
    static Viewport Fit(int outputW, int outputH, float aspect = kAspect);
    // Phones and tablets run from 4:3 to 21:9; the game fills any window in that range and takes
    // bars only beyond it, so the desktop shows what such a phone shows.
    static constexpr float kMinAspect = 4.f / 3.f, kMaxAspect = 21.f / 9.f;
    static Viewport FitRange(int outputW, int outputH, float minAspect = kMinAspect, float maxAspect = kMaxAspect);
    // A window pixel (top-left origin, y down) as a game screen point (bottom-left origin, y up).
    // Points on the bars land outside 0 … w, 0 … h.
    static Vec2 WindowToScreen(const Viewport& vp, Vec2 windowPixel);
};

}  // namespace platform::render
