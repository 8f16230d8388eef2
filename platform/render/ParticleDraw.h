#pragma once
// One quad per live particle of a system, for whichever pass draws it: the world under a camera,
// or a canvas (UiParticles).
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"

namespace platform {
class ParticleSystem;
}

namespace platform::render {

struct ParticleView {
    std::function<Vec2(Vec2)> toScreen;  // a particle's world position to screen pixels
    float pixelsPerUnit = 1;             // screen pixels per unit of particle size
    float turn = 0;                      // degrees added to every particle's rotation
    Color tint = Color::White();         // over every particle's own colour (a canvas group's fade)
};

void DrawParticles(DrawContext& dc, const ParticleSystem& ps, const ParticleView& view);

}  // namespace platform::render
