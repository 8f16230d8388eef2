/*
 * Keeps one list of the live sprite renderers and works out where each picture lies in the world.
 * Both constructors lead to the same append, and the destructor's erase shifts the rest down
 * without reordering them. The box from bounds() is the extent of the four corners WorldCorners()
 * gives, so it also fits a rotated picture.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {
namespace {
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> all;
    return all;
}
unsigned g_serial = 0;
}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(++g_serial) { Registry().push_back(this); }
SpriteRenderer::SpriteRenderer(const Sprite* s) : SpriteRenderer() { sprite = s; }
SpriteRenderer::~SpriteRenderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    const Transform& t = transform();
    if (!sprite) {
        Vec2 p = t.position().xy();
        for (int i = 0; i < 4; ++i) out[i] = p;
        return;
    }
    Vec2 size = sprite->worldSize();
    // Corners relative to the pivot: 200 × 100 pixels at 100 per unit with pivot (0.5, 0) span x
    // -1 to 1 and y 0 to 1.
    Vec2 lo{-sprite->pivot().x * size.x, -sprite->pivot().y * size.y};
    Vec2 hi = lo + size;
    out[0] = t.TransformPoint({lo.x, lo.y});
    out[1] = t.TransformPoint({hi.x, lo.y});
    out[2] = t.TransformPoint({hi.x, hi.y});
    out[3] = t.TransformPoint({lo.x, hi.y});
}

Bounds2D SpriteRenderer::bounds() const {
    Vec2 c[4];
    WorldCorners(c);
    Bounds2D b{c[0], c[0]};
    for (int i = 1; i < 4; ++i) {
        b.min = {std::min(b.min.x, c[i].x), std::min(b.min.y, c[i].y)};
        b.max = {std::max(b.max.x, c[i].x), std::max(b.max.y, c[i].y)};
    }
    return b;
}

}  // namespace platform
