/*
 * Draws a frame in layers: the background, sprites and particles sorted together, the debug hooks,
 * then the registered passes. DrawFrame sends the first three either straight into its context or,
 * below full world resolution, into a smaller texture that is stretched over the frame before the
 * passes run, so the passes keep full sharpness. Hooks, passes and the sprite count live in one
 * process-wide registry without a lock, so registering and drawing belong on one thread.
 */
#include "platform/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleDraw.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

namespace platform::render {
namespace {

// Hooks and passes draw their ids from the same counter, so no id is shared between them. It
// starts at 1, which leaves 0 free for a caller to mean "none".
struct Registry {
    int nextId = 1;
    std::map<int, DebugDrawHook> debug;
    struct Pass {
        int order;
        int id;
        PassFn fn;
    };
    // Kept sorted by `order` at each insertion, so drawing just walks it.
    std::vector<Pass> passes;
    // Zeroed by DrawFrame, not by DrawWorld: calling DrawWorld alone adds to the previous count.
    int lastSprites = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}

bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().IsPendingDestroy(); }

// Exactly one of the two pointers is set; DrawWorld tells the kinds apart by testing `sprite`.
struct Item {
    int order;
    float z;
    unsigned serial;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
};

// Tests the box around the four corners. A rotated quad may pass though it misses the screen, but
// a visible one is not rejected. On a 1920 wide screen, x from 1900 to 2000 is kept and 1930 to
// 2000 is dropped.
bool OffScreen(const Vec2 c[4], int w, int h) {
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return maxX < 0 || maxY < 0 || minX > w || minY > h;
}

void DrawSprite(DrawContext& dc, const Camera& cam, const SpriteRenderer& sr) {
    Vec2 world[4];
    sr.WorldCorners(world);
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = cam.WorldToScreenPoint(world[i]).xy();
    if (OffScreen(screen, dc.width(), dc.height())) return;
    // Flipping swaps texture coordinates and leaves the corners alone, so the off-screen test is
    // the same either way.
    Vec2 uv0{sr.flipX ? 1.f : 0.f, sr.flipY ? 1.f : 0.f};
    Vec2 uv1{sr.flipX ? 0.f : 1.f, sr.flipY ? 0.f : 1.f};
    dc.Quad(sr.sprite, screen, sr.color, uv0, uv1);
    ++Reg().lastSprites;
}

void DrawParticles(DrawContext& dc, const Camera& cam, const ParticleSystem& ps) {
    // The camera's rotation is negated because the picture turns against the camera: a camera at
    // 30 degrees shows the world at -30.
    render::DrawParticles(dc, ps, {[&cam](Vec2 p) { return cam.WorldToScreenPoint(p).xy(); }, cam.pixelsPerUnit(),
                                   -cam.transform().rotation()});
}

SDL_Texture* WorldTarget(DrawContext& dc) {
    // Rounded and held to at least one pixel, since a texture cannot have a zero side: 1279 × 0.5
    // = 639.5 gives 640.
    const int w = std::max(1, static_cast<int>(std::lround(dc.width() * dc.worldResolution)));
    const int h = std::max(1, static_cast<int>(std::lround(dc.height() * dc.worldResolution)));
    return TextureCache::WorldTarget(dc.sdl(), w, h);
}

}  // namespace

int RenderPipeline::AddDebugDraw(DebugDrawHook hook) {
    int id = Reg().nextId++;
    Reg().debug[id] = std::move(hook);
    return id;
}
void RenderPipeline::RemoveDebugDraw(int id) { Reg().debug.erase(id); }

int RenderPipeline::AddPass(int order, PassFn pass) {
    int id = Reg().nextId++;
    auto& p = Reg().passes;
    p.push_back({order, id, std::move(pass)});
    // The stable sort keeps passes of equal order as registered: a second pass at 100 draws over
    // the first.
    std::stable_sort(p.begin(), p.end(), [](const Registry::Pass& a, const Registry::Pass& b) { return a.order < b.order; });
    return id;
}
void RenderPipeline::RemovePass(int id) {
    auto& p = Reg().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Registry::Pass& x) { return x.id == id; }), p.end());
}

int RenderPipeline::lastSpriteCount() { return Reg().lastSprites; }

void RenderPipeline::DrawWorld(DrawContext& dc, const Camera& cam) {
    // Reused between calls to save an allocation each frame; it must be cleared first, as it still
    // holds the last call's pointers.
    thread_local std::vector<Item> items;
    items.clear();
    for (const SpriteRenderer* sr : SpriteRenderer::All())
        if (sr->sprite && sr->color.a > 0 && Live(*sr))
            items.push_back({sr->sortingOrder, sr->transform().position().z, sr->serial(), sr, nullptr});
    // The high bit added to the serial puts particles after sprites at equal order and z, as long
    // as serials stay below 2^31.
    for (const ParticleSystem* ps : ParticleSystem::All())
        if (ps->drawnInWorld && ps->particleCount() > 0 && Live(*ps))
            items.push_back({ps->sortingOrder, ps->transform().position().z, ps->serial() + 0x80000000u, nullptr, ps});
    // Lower order first; at equal order the farther (larger z) first; then the older first.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable, so without this last tie-break overlapping items could swap
        // places from frame to frame.
        return a.serial < b.serial;
    });
    for (const Item& it : items) {
        if (it.sprite)
            DrawSprite(dc, cam, *it.sprite);
        else
            DrawParticles(dc, cam, *it.particles);
    }
}

void RenderPipeline::DrawFrame(DrawContext& dc) {
    Reg().lastSprites = 0;
    TextureCache::NextFrame();
    Camera* cam = Camera::main();
    // Shared by the direct and the reduced path. Without a camera the frame is cleared to black
    // and the hooks are skipped, while the passes still run.
    auto world = [&](DrawContext& into) {
        into.Clear(cam ? cam->backgroundColor : Color::Black());
        if (!cam) return;
        DrawWorld(into, *cam);
        if (!Reg().debug.empty()) {
            DebugDraw dd(into, *cam);
            // Iterates a copy, so a hook may add or remove hooks while it runs; the change shows
            // from the next frame.
            auto hooks = Reg().debug;
            for (auto& [id, hook] : hooks) hook(dd);
        }
    };
    // Also null when the texture cannot be had, and the world is then drawn at full resolution.
    SDL_Texture* target = dc.worldResolution < 1 && cam ? WorldTarget(dc) : nullptr;
    if (target) {
        int tw = 0, th = 0;
        SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
        // The current target and viewport are saved to be put back afterwards, since the frame
        // need not be going to the default ones.
        SDL_Texture* screen = SDL_GetRenderTarget(dc.sdl());
        SDL_Rect viewport{};
        SDL_RenderGetViewport(dc.sdl(), &viewport);
        SDL_SetRenderTarget(dc.sdl(), target);
        // The context keeps the full logical size, so camera projection and culling work as usual;
        // only the pixel scale shrinks.
        DrawContext small(dc.sdl(), dc.width(), dc.height());
        small.nearestScaling = true;
        small.textureDivisor = dc.worldResolution <= 0.6f ? 2 : 1;
        // Taken from the texture's real size, not from worldResolution, so rounding leaves no gap
        // at the edge: 640 / 1279 is slightly over 0.5.
        small.SetPixelScale(static_cast<float>(tw) / static_cast<float>(dc.width()),
                            static_cast<float>(th) / static_cast<float>(dc.height()));
        world(small);
        SDL_SetRenderTarget(dc.sdl(), screen);
        SDL_RenderSetViewport(dc.sdl(), &viewport);
        // Measured from the viewport's corner, so the viewport has to be restored before this
        // copy.
        SDL_Rect all{0, 0, dc.width(), dc.height()};
        SDL_RenderCopy(dc.sdl(), target, nullptr, &all);
    } else {
        world(dc);
    }
    // A copy again: a pass removed by an earlier one still runs in this frame.
    auto passes = Reg().passes;
    for (auto& p : passes) p.fn(dc);
}

}  // namespace platform::render
