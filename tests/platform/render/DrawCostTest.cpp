// What the renderers are spared: copies narrowed to the screen, the reduced world picture, and
// textures let go when no screen draws them any more. Each must leave the picture as it was.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"

using namespace platform;

namespace {

// A picture where every texel differs from its neighbours, so a shifted or stretched copy shows.
const Sprite* Pattern() {
    std::vector<uint8_t> px;
    // Red runs from 40 to 230 and green from 30 to 219 without wrapping, so every texel stands out
    // from the black canvas. Blue passes 255 and wraps, which gives sharp steps between
    // neighbours.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            px.insert(px.end(), {uint8_t(x * 2 + 40), uint8_t(y * 3 + 30), uint8_t((x ^ y) * 4), 255});
    return Sprite::Create("test/pattern", 96, 64, std::move(px), {0.5f, 0.5f}, 100);
}

// A software renderer that draws into a surface in memory, so a test can read pixels back without
// a window. The surface is declared first because the renderer is created from it.
struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* ren;
    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          ren(SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
    }
    ~Canvas() {
        // Cached textures belong to this renderer, so they go first, then the renderer, and last
        // the surface it draws into.
        render::TextureCache::Forget(ren);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surface);
    }
    // Red, green, blue at (x, y) counted from the bottom-left, as the draw context counts.
    std::array<int, 3> At(int x, int y) const {
        // Surface rows run from the top down, so y is flipped: on a canvas 160 high, y = 0 reads
        // row 159. The pitch is in bytes, hence the step through uint8_t before the cast to whole
        // pixels.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }
};

// Turns a centre, size and angle into the four corners that Quad takes. u is half the width and v
// half the height, both rotated. Without rotation the order is bottom-left, bottom-right,
// top-right, top-left: centre (40, 60) and size 1400 × 900 start at (-660, -390) and have (740,
// 510) opposite.
void Corners(Vec2 centre, Vec2 size, float degrees, Vec2 out[4]) {
    const float a = degrees * mathf::kDeg2Rad;
    const Vec2 u{std::cos(a) * size.x / 2, std::sin(a) * size.x / 2}, v{-std::sin(a) * size.y / 2, std::cos(a) * size.y / 2};
    out[0] = centre - u - v, out[1] = centre + u - v, out[2] = centre + u + v, out[3] = centre - u + v;
}

}  // namespace

// Draws the same quad on a small canvas, where most of it is cut away, and on one big enough to
// hold it, then compares the part they have in common.
TEST(DrawCost, APictureMostlyOffScreenDrawsTheSamePixelsAsWhole) {
    const Sprite* pic = Pattern();
    struct Case {
        float degrees;
        Vec2 centre;  // on the small screen of 240 × 160
        bool nearest;
    };
    for (const Case& c : {Case{0, {40, 60}, false}, Case{4.5f, {-150, 90}, false}, Case{4.5f, {300, -40}, true},
                          Case{30, {120, 80}, true}, Case{-12, {260, 200}, false}}) {
        const Vec2 size{1400, 900};  // much bigger than the screen: most of it falls off
        Canvas small(240, 160), whole(2400, 2400);
        // Pixel (x, y) of the small canvas is (x + 1100, y + 1100) on the big one. A shift by
        // whole pixels keeps the sampling the same on both.
        const Vec2 shift{1100, 1100};  // the same picture lies wholly inside the big canvas
        Vec2 a[4], b[4];
        Corners(c.centre, size, c.degrees, a);
        Corners(c.centre + shift, size, c.degrees, b);
        render::DrawContext ds(small.ren, 240, 160), dw(whole.ren, 2400, 2400);
        ds.nearestScaling = dw.nearestScaling = c.nearest;
        ds.Quad(pic, a, Color::White());
        dw.Quad(pic, b, Color::White());
        int off = 0, total = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x) {
                auto p = small.At(x, y), q = whole.At(x + 1100, y + 1100);
                // The worst channel decides, so a change of hue isn't averaged away.
                int d = std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
                off += d > 24;
                ++total;
            }
        // Smoothing may differ along the cut; nothing else may move.
        EXPECT_LT(off, total / 50) << c.degrees << "° at " << c.centre.x << "," << c.centre.y;
    }
}

TEST(DrawCost, APictureWhollyOffScreenIsNotDrawn) {
    Canvas small(240, 160);
    render::DrawContext dc(small.ren, 240, 160);
    Vec2 q[4];
    // Half the width is 700, and the tilt adds only about 12 pixels at the right, so the quad ends
    // near x = -190, well left of the screen.
    Corners({-900, 80}, {1400, 300}, 4.5f, q);
    dc.Quad(Pattern(), q, Color::White());
    EXPECT_EQ(dc.drawCalls(), 0);
}

class WorldResolution : public RenderFixture {};

TEST_F(WorldResolution, TheReducedWorldLooksLikeTheWholeOne) {
    Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().backgroundColor = Color::Bytes(20, 40, 200);
        auto& r = s.CreateObject("Picture").AddComponent<SpriteRenderer>(Pattern());
        r.transform().SetLocalScale({20, 12, 1});
        r.transform().SetRotation(3);
    });
    // Both pictures come from the same loaded scene; only worldResolution differs between the two
    // calls.
    auto draw = [](float resolution, Canvas& into) {
        render::DrawContext dc(into.ren, 480, 270);
        dc.worldResolution = resolution;
        render::RenderPipeline::DrawFrame(dc);
    };
    // The screen, both canvases and the draw contexts share one size, so pixels can be compared
    // one to one.
    Screen::SetSize(480, 270);
    Canvas full(480, 270), half(480, 270);
    draw(1, full);
    draw(0.5f, half);
    long diff = 0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) {
            auto p = full.At(x, y), q = half.At(x, y);
            diff += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
        }
    // The mean is per colour channel, over 388800 samples. Softer edges may differ a lot in a few
    // places, but a moved or missing picture would raise the whole mean.
    const double mean = static_cast<double>(diff) / (480.0 * 270 * 3);
    EXPECT_LT(mean, 12.0) << "the world is drawn softer, not elsewhere";
    EXPECT_GT(half.At(240, 135)[0] + half.At(240, 135)[1], 0) << "the picture is there";
    // The background is one flat colour, so scaling has nothing to blend there and its blue must
    // come back as exactly 200.
    EXPECT_EQ(half.At(2, 2)[2], 200) << "the background fills the corners";
}

TEST(WorldShare, AGraphicsDriverDrawsTheWholeWorldAndTheProcessorAQuarterOf1080p) {
    // The variable overrides the computed share, so a value inherited from the shell would upset
    // the checks that follow.
    unsetenv("BRUM_WORLD_RESOLUTION");
    EXPECT_FLOAT_EQ(render::Window::WorldResolutionFor(false, 2400, 1080), 1.f);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}, std::pair{3840, 2160}}) {
        const float f = render::Window::WorldResolutionFor(true, w, h);
        // The factor applies to both sides, so the pixel count falls by its square: 1920 × 1080
        // needs 0.5 and 3840 × 2160 needs 0.25, each leaving 518400 pixels. The tolerance is one
        // percent of that.
        EXPECT_NEAR(w * f * h * f, 1920.0 * 1080 / 4, 1920.0 * 1080 / 400) << w << "x" << h;
    }
    // 640 × 360 is 230400 pixels, already below the target, so the factor stops at 1 instead of
    // enlarging.
    EXPECT_FLOAT_EQ(render::Window::WorldResolutionFor(true, 640, 360), 1.f) << "never above the screen's own";
    setenv("BRUM_WORLD_RESOLUTION", "0.75", 1);
    EXPECT_FLOAT_EQ(render::Window::WorldResolutionFor(true, 1920, 1080), 0.75f);
    // The environment belongs to the whole process, so the override must not stay for later tests.
    unsetenv("BRUM_WORLD_RESOLUTION");
}

TEST(TextureCache, PicturesNoScreenDrewSinceAMomentAreLetGo) {
    Canvas c(64, 64);
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    const Sprite* a = Sprite::Create("test/a", 16, 16, px, {0.5f, 0.5f}, 100);
    const Sprite* b = Sprite::Create("test/b", 16, 16, px, {0.5f, 0.5f}, 100);
    ASSERT_NE(render::TextureCache::Get(c.ren, a), nullptr);
    // The returned mark separates the two pictures: a was last fetched before it, b is fetched
    // after it.
    const unsigned newScreen = render::TextureCache::NextFrame();
    ASSERT_NE(render::TextureCache::Get(c.ren, b), nullptr);
    EXPECT_EQ(render::TextureCache::Count(c.ren), 2);
    // The return value is the number of textures dropped, here only a.
    EXPECT_EQ(render::TextureCache::DropUnusedSince(c.ren, newScreen), 1);
    EXPECT_EQ(render::TextureCache::Count(c.ren), 1);
    EXPECT_NE(render::TextureCache::Get(c.ren, a), nullptr) << "drawn again, it comes back";
}

TEST(TextureCache, ABigPictureForTheReducedWorldIsASmallerCopy) {
    Canvas c(64, 64);
    std::vector<uint8_t> px(1024 * 600 * 4, 200), small(100 * 100 * 4, 200);
    const Sprite* big = Sprite::Create("test/big", 1024, 600, px, {0.5f, 0.5f}, 100);
    const Sprite* little = Sprite::Create("test/little", 100, 100, small, {0.5f, 0.5f}, 100);
    int w = 0, h = 0;
    // The third argument divides both sides: 1024 × 600 by 2 gives 512 × 300.
    SDL_QueryTexture(render::TextureCache::Get(c.ren, big, 2), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 300);
    SDL_QueryTexture(render::TextureCache::Get(c.ren, big), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 1024) << "the screen's own copy stays whole";
    // The same pointer means the divisor was ignored for the small picture and no second texture
    // was made.
    EXPECT_EQ(render::TextureCache::Get(c.ren, little, 2), render::TextureCache::Get(c.ren, little))
        << "small pictures share one texture";
}
