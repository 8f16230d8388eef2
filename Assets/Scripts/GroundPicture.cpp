/*
 * Turns a line of ground points into two layers of sprites: upright columns that fill the earth,
 * and turned strips that follow each segment and hide the columns' stepped tops. Both passes skip
 * segments less than 0.05 wide, so the points must run left to right. Nothing is remembered
 * between calls, so building twice under one parent adds a second picture.
 */
#include "Scripts/GroundPicture.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using namespace platform;

namespace {
constexpr int kEarthOrder = 0;
constexpr int kSurfaceOrder = 1;
// Must stay deeper than the 0.25 notch used for the columns, or earth steps and gaps would show
// beneath the strip.
constexpr float kSurfaceDepth = 0.55f;  // how far the surface strip reaches into the ground
constexpr float kSurfaceLip = 0.12f;    // and how far it stands above the line
constexpr float kSeam = 0.02f;          // overlap so no hairline gaps show between pieces
}  // namespace

// Cuts each segment into equal slices and tops each at its lower end. From (0,0) to (4,1) with
// maxNotch 0.25 there are four slices, 1 wide, with tops 0, 0.25, 0.5 and 0.75. maxNotch must be
// above zero, as the rise is divided by it.
std::vector<GroundColumn> GroundColumns(const std::vector<Vec2>& pts, float maxNotch) {
    std::vector<GroundColumn> out;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        float w = b.x - a.x;
        if (w < 0.05f) continue;  // a straight drop or a wall
        float rise = std::fabs(b.y - a.y);
        // Flat ground needs the separate case: its rise of 0 would round up to 0 slices and leave
        // no earth.
        int n = rise <= maxNotch ? 1 : static_cast<int>(std::ceil(rise / maxNotch));
        for (int k = 0; k < n; ++k) {
            float t0 = static_cast<float>(k) / n, t1 = static_cast<float>(k + 1) / n;
            float y0 = a.y + (b.y - a.y) * t0, y1 = a.y + (b.y - a.y) * t1;
            out.push_back({a.x + w * t0, a.x + w * t1, std::min(y0, y1)});
        }
    }
    return out;
}

GroundColors ThemeGroundColors(int theme) {
    static const std::array<GroundColors, 9> kColors{{
        {Color::Bytes(139, 94, 60), Color::Bytes(96, 186, 60)},     // meadow
        {Color::Bytes(150, 172, 204), Color::Bytes(246, 250, 255)}, // snow
        {Color::Bytes(199, 148, 88), Color::Bytes(241, 206, 131)},  // desert
        {Color::Bytes(108, 78, 54), Color::Bytes(70, 150, 62)},     // forest
        {Color::Bytes(58, 60, 92), Color::Bytes(82, 122, 162)},     // night
        {Color::Bytes(214, 178, 110), Color::Bytes(250, 230, 160)}, // beach
        {Color::Bytes(118, 84, 50), Color::Bytes(62, 170, 72)},     // jungle
        {Color::Bytes(150, 95, 55), Color::Bytes(222, 142, 62)},    // autumn
        {Color::Bytes(150, 70, 60), Color::Bytes(202, 112, 80)},    // canyon
    }};
    // Any theme outside 0 to 8 takes the colours of theme 0.
    return kColors[static_cast<size_t>(theme >= 0 && theme < 9 ? theme : 0)];
}

void BuildGroundPicture(Scene& scene, GameObject& parent, const std::vector<Vec2>& pts, float bottom, int theme) {
    GroundColors colors = ThemeGroundColors(theme);
    // Pictures drawn for the theme, when the art has them; plain tinted squares otherwise.
    std::string earthName = "race/ground/earth_" + std::to_string(theme);
    std::string surfaceName = "race/ground/surface_" + std::to_string(theme);
    // The picture name uses the theme number as given, so an unknown theme normally ends up as
    // white squares in theme 0's colours.
    const Sprite* earth = Sprite::Exists(earthName) ? Sprite::Find(earthName) : Sprite::White();
    const Sprite* surface = Sprite::Exists(surfaceName) ? Sprite::Find(surfaceName) : Sprite::White();
    // Drawn art gets a white tint to keep its own colours; only the plain square takes the theme
    // colour.
    Color earthTint = earth == Sprite::White() ? colors.earth : Color::White();
    Color surfaceTint = surface == Sprite::White() ? colors.surface : Color::White();

    GameObject& earthRoot = scene.CreateObject("Earth", &parent);
    for (const GroundColumn& c : GroundColumns(pts, 0.25f)) {
        float h = c.top - bottom;
        // Ground at or below the bottom has nothing to fill, and a negative height would flip the
        // sprite.
        if (h <= 0) continue;
        GameObject& o = scene.CreateObject("EarthColumn", &earthRoot);
        Vec2 size = earth->worldSize();
        o.transform().SetLocalPosition({(c.x0 + c.x1) * 0.5f, bottom + h * 0.5f, 0});
        // Scale is wanted size over sprite size: a column 1 wide with a sprite 0.5 wide gives 1.02
        // / 0.5 = 2.04.
        o.transform().SetLocalScale({(c.x1 - c.x0 + kSeam) / size.x, (h + kSeam) / size.y, 1});
        auto& r = o.AddComponent<SpriteRenderer>(earth);
        r.color = earthTint;
        r.sortingOrder = kEarthOrder;
    }
    GameObject& surfaceRoot = scene.CreateObject("Surface", &parent);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        if (b.x - a.x < 0.05f) continue;
        Vec2 d = b - a;
        float len = d.Length();
        float deg = std::atan2(d.y, d.x) * mathf::kRad2Deg;
        // The segment's direction turned a quarter left, which points upward because x grows. The
        // width check above keeps len from being zero.
        Vec2 normal{-d.y / len, d.x / len};
        // The strip's centre sits below the line, its top a lip above it.
        Vec2 mid = (a + b) * 0.5f + normal * ((kSurfaceLip - kSurfaceDepth) * 0.5f);
        GameObject& o = scene.CreateObject("SurfaceStrip", &surfaceRoot);
        Vec2 size = surface->worldSize();
        o.transform().SetLocalPosition({mid.x, mid.y, 0});
        o.transform().SetLocalRotation(deg);
        // The strip is 0.67 thick and centred 0.215 below the line, so it spans from 0.12 above to
        // 0.55 below. The extra 0.1 of length overlaps neighbours at bends.
        o.transform().SetLocalScale({(len + 0.1f) / size.x, (kSurfaceDepth + kSurfaceLip) / size.y, 1});
        auto& r = o.AddComponent<SpriteRenderer>(surface);
        r.color = surfaceTint;
        r.sortingOrder = kSurfaceOrder;
    }
}

}  // namespace game
