#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Canvas units per sprite pixel: a sprite of ppu 100 shows one canvas unit per pixel.
float CanvasUnitsPerPixel(const Sprite* s) { return s ? 100.f / s->pixelsPerUnit() : 1.f; }

Rect FitAspect(Rect r, const Sprite* s) {
    if (!s || s->height() <= 0 || r.height <= 0 || r.width <= 0) return r;
    float sa = static_cast<float>(s->width()) / static_cast<float>(s->height());
    float ra = r.width / r.height;
    if (ra > sa) {
        float w = r.height * sa;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / sa;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// The point where a ray from the middle of the unit square at `deg` leaves the square.
Vec2 SquarePoint(float deg) {
    float a = deg * mathf::kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

}  // namespace

void Image::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !sprite) return;
    float k = CanvasUnitsPerPixel(sprite);
    rt->SetSize({sprite->width() * k, sprite->height() * k});
}

void Image::Draw(render::DrawContext& dc, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = color * tint;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    Rect r = rt->rect();
    if (preserveAspect && type != Type::Sliced) r = FitAspect(r, sprite);
    if (r.width <= 0 || r.height <= 0) return;
    const Transform& t = transform();
    auto toScreen = [&](float x, float y) { return t.TransformPoint({x, y}); };
    SDL_Texture* tex = sprite ? dc.TextureOf(sprite) : nullptr;

    if (type == Type::Sliced && sprite && sprite->border().any()) {
        const SpriteBorder& b = sprite->border();
        float k = CanvasUnitsPerPixel(sprite);
        float l = b.left * k, rr = b.right * k, bo = b.bottom * k, to = b.top * k;
        // Borders wider than the box shrink together.
        if (l + rr > r.width) {
            float s = r.width / (l + rr);
            l *= s;
            rr *= s;
        }
        if (bo + to > r.height) {
            float s = r.height / (bo + to);
            bo *= s;
            to *= s;
        }
        float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
        float ys[4] = {r.y, r.y + bo, r.y + r.height - to, r.y + r.height};
        float w = static_cast<float>(sprite->width()), h = static_cast<float>(sprite->height());
        float us[4] = {0, b.left / w, 1 - b.right / w, 1};
        float vs[4] = {0, b.bottom / h, 1 - b.top / h, 1};
        // Nine quads rather than one mesh: the software renderer's triangle path left holes along
        // some slice edges, and upright quads go through its much faster copy. Corners on whole
        // pixels, so neighbouring slices meet without a seam.
        auto snapped = [&](float x, float y) {
            Vec2 p = toScreen(x, y);
            return Vec2{std::round(p.x), std::round(p.y)};
        };
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                Vec2 q[4] = {snapped(xs[i], ys[j]), snapped(xs[i + 1], ys[j]), snapped(xs[i + 1], ys[j + 1]),
                             snapped(xs[i], ys[j + 1])};
                dc.Quad(tex, q, c, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
            }
        return;
    }

    float f = mathf::Clamp01(fillAmount);
    if (type != Type::Filled || f >= 1) {
        Vec2 q[4] = {toScreen(r.x, r.y), toScreen(r.x + r.width, r.y), toScreen(r.x + r.width, r.y + r.height),
                     toScreen(r.x, r.y + r.height)};
        dc.Quad(tex, q, c);
        return;
    }
    if (f <= 0) return;

    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vec2 uv0{0, 0}, uv1{1, 1};
        bool fromEnd = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            if (fromEnd) uv0.x = 1 - f; else uv1.x = f;
        } else {
            if (fromEnd) uv0.y = 1 - f; else uv1.y = f;
        }
        auto at = [&](Vec2 uv) { return toScreen(r.x + r.width * uv.x, r.y + r.height * uv.y); };
        Vec2 q[4] = {at(uv0), at({uv1.x, uv0.y}), at(uv1), at({uv0.x, uv1.y})};
        dc.Quad(tex, q, c, uv0, uv1);
        return;
    }

    // Radial 360: a fan from the middle, swept in the picture's own square so that half is half.
    static const float kOriginDeg[4] = {270, 0, 90, 180};  // bottom, right, top, left
    float a0 = kOriginDeg[std::clamp(fillOrigin, 0, 3)];
    float sweep = f * 360.f;
    float dir = fillClockwise ? -1.f : 1.f;
    std::vector<float> offsets{0};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        float d = mathf::WrapAngle(dir > 0 ? corner - a0 : a0 - corner);
        if (d > 0 && d < sweep) offsets.push_back(d);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);
    std::vector<render::Vertex> v;
    std::vector<int> idx;
    auto vert = [&](Vec2 uv) { return render::Vertex{toScreen(r.x + r.width * uv.x, r.y + r.height * uv.y), c, uv}; };
    v.push_back(vert({0.5f, 0.5f}));
    for (float d : offsets) v.push_back(vert(SquarePoint(a0 + dir * d)));
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    dc.Geometry(tex, v, idx);
}

}  // namespace platform
