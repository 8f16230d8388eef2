/*
 * Builds one vertex and index list for the visible particles of a system and hands it over in a
 * single Geometry call, so they share one texture.
 */
#include "platform/render/ParticleDraw.h"

#include <cmath>
#include <vector>

#include "platform/render/ParticleSystem.h"

namespace platform::render {

void DrawParticles(DrawContext& dc, const ParticleSystem& ps, const ParticleView& view) {
    const Sprite* sprite = ps.sprite ? ps.sprite : Sprite::Dot();
    thread_local std::vector<Vertex> v;
    thread_local std::vector<int> idx;
    // The buffers outlive the call; clearing keeps their memory but drops the last system's quads.
    v.clear();
    idx.clear();
    for (const Particle& p : ps.particles()) {
        Color c = ps.ColorOf(p) * view.tint;
        if (c.a <= 0) continue;
        Vec2 centre = view.toScreen(ps.WorldPosition(p));
        float half = ps.SizeOf(p) * view.pixelsPerUnit * 0.5f;
        if (half <= 0) continue;
        // A turned square's corner reaches about 1.414 times half, so a margin of 1.5 drops no
        // visible one.
        if (centre.x + half * 1.5f < 0 || centre.y + half * 1.5f < 0 || centre.x - half * 1.5f > dc.width() ||
            centre.y - half * 1.5f > dc.height())
            continue;
        float a = (p.rotation + view.turn) * mathf::kDeg2Rad;
        Vec2 ax{std::cos(a) * half, std::sin(a) * half}, ay{-ax.y, ax.x};
        // Indices count from this particle's first vertex.
        int base = static_cast<int>(v.size());
        v.push_back({centre - ax - ay, c, {0, 0}});
        v.push_back({centre + ax - ay, c, {1, 0}});
        v.push_back({centre + ax + ay, c, {1, 1}});
        v.push_back({centre - ax + ay, c, {0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (!idx.empty()) dc.Geometry(sprite, v, idx);
}

}  // namespace platform::render
