/*
 * Fits the game area into a window in whole pixels: Fit does the work for one aspect, FitRange
 * first picks that aspect.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

Viewport Letterbox::Fit(int outputW, int outputH, float aspect) {
    outputW = std::max(1, outputW);
    outputH = std::max(1, outputH);
    // Written as a negation so that NaN also takes the default.
    if (!(aspect > 0)) aspect = kAspect;
    Viewport vp;
    if (static_cast<float>(outputW) / outputH > aspect) {
        // Wider than the game: bars left and right.
        vp.h = outputH;
        // A 2000 by 1000 window at 16:9 gives 1778 wide, with 111 pixels left on either side.
        vp.w = std::max(1, static_cast<int>(std::lround(outputH * aspect)));
    } else {
        vp.w = outputW;
        vp.h = std::max(1, static_cast<int>(std::lround(outputW / aspect)));
    }
    vp.w = std::min(vp.w, outputW);
    vp.h = std::min(vp.h, outputH);
    vp.x = (outputW - vp.w) / 2;
    vp.y = (outputH - vp.h) / 2;
    return vp;
}

Viewport Letterbox::FitRange(int outputW, int outputH, float minAspect, float maxAspect) {
    const float a = static_cast<float>(std::max(1, outputW)) / static_cast<float>(std::max(1, outputH));
    return Fit(outputW, outputH, std::clamp(a, minAspect, maxAspect));
}

Vec2 Letterbox::WindowToScreen(const Viewport& vp, Vec2 p) {
    // The area's top edge, where p.y equals vp.y, becomes vp.h.
    return {p.x - static_cast<float>(vp.x), static_cast<float>(vp.h) - (p.y - static_cast<float>(vp.y))};
}

}  // namespace platform::render
