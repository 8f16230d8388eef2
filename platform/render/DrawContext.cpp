/*
 * Converts drawing in game-area pixels, y up, into SDL calls, whose y runs down. The sprite
 * overloads look up the texture and pass on to the texture overloads. A quad is first cut to the
 * screen, then drawn as a filled box or a texture copy when it is a suitable rectangle, and as two
 * triangles through Geometry otherwise. Draw colour and texture tint stay set in SDL between
 * calls, so they are set again before use.
 */
#include "platform/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/render/TextureCache.h"

namespace platform::render {
namespace {

// Adding a half before the cast rounds to nearest, so 0.5 gives 128; clamping first keeps the
// result within 0 to 255.
Uint8 Byte(float v) { return static_cast<Uint8>(mathf::Clamp01(v) * 255.f + 0.5f); }

}  // namespace

DrawContext::DrawContext(SDL_Renderer* r, int width, int height) : r_(r), w_(width), h_(height) {}

void DrawContext::SetPixelScale(float sx, float sy) {
    sx_ = sx > 0 ? sx : 1;
    sy_ = sy > 0 ? sy : 1;
}

void DrawContext::Clear(Color c) {
    // A clear ignores the viewport; filling keeps the letterbox bars black.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderFillRect(r_, nullptr);
    ++calls_;
}

SDL_Texture* DrawContext::TextureOf(const Sprite* sprite) { return TextureCache::Get(r_, sprite, textureDivisor); }

void DrawContext::Geometry(const Sprite* sprite, const std::vector<Vertex>& v, const std::vector<int>& idx) {
    Geometry(sprite ? TextureOf(sprite) : nullptr, v, idx);
}

void DrawContext::Geometry(SDL_Texture* texture, const std::vector<Vertex>& v, const std::vector<int>& idx) {
    if (v.empty() || idx.empty()) return;
    // Vertex colours tint triangles; the texture's own tint is for copies.
    if (texture) {
        // A copy made by Quad leaves its colour here, which would tint these triangles a second
        // time.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    thread_local std::vector<SDL_Vertex> out;
    out.resize(v.size());
    const float h = static_cast<float>(h_);
    for (size_t i = 0; i < v.size(); ++i) {
        // Flip y while still in game-area pixels, then scale: with h 1080, y 1000 becomes 80
        // before sy_.
        out[i].position = {v[i].position.x * sx_, (h - v[i].position.y) * sy_};
        out[i].color = {Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a)};
        out[i].tex_coord = {v[i].uv.x, 1.f - v[i].uv.y};
    }
    SDL_RenderGeometry(r_, texture, out.data(), static_cast<int>(out.size()), idx.data(), static_cast<int>(idx.size()));
    ++calls_;
}

void DrawContext::Quad(const Sprite* sprite, const Vec2 c[4], Color color, Vec2 uv0, Vec2 uv1) {
    Quad(sprite ? TextureOf(sprite) : nullptr, c, color, uv0, uv1);
}

// Finds the screen's corners in the quad's own coordinates, takes the range they span and cuts the
// quad to it. For a turned quad that range may cover more than the visible part, never less.
bool DrawContext::ClipToScreen(SDL_Texture* texture, Vec2 c[4], Vec2& uv0, Vec2& uv1) const {
    // Only the part of a picture that falls on the screen is handed to the renderer: the software
    // renderer turns and scales the whole copy it is given, mostly off screen for a wide backdrop.
    const float W = static_cast<float>(w_), H = static_cast<float>(h_);
    bool inside = true;
    for (int i = 0; i < 4; ++i) inside = inside && c[i].x >= 0 && c[i].y >= 0 && c[i].x <= W && c[i].y <= H;
    if (inside) return true;
    const Vec2 e1 = c[1] - c[0], e2 = c[3] - c[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    // A quad without area has no such coordinates; it is passed on uncut.
    if (std::fabs(det) < 1e-6f) return true;
    // The screen's corners in the quad's own coordinates (s along e1, t along e2, 0 … 1 on the quad).
    float s0 = 1e30f, s1 = -1e30f, t0 = 1e30f, t1 = -1e30f;
    for (Vec2 p : {Vec2{0, 0}, Vec2{W, 0}, Vec2{W, H}, Vec2{0, H}}) {
        const Vec2 d = p - c[0];
        // Cramer's rule for d = s * e1 + t * e2. An upright quad from x -100 to 300 on a 200-wide
        // screen gives s from 0.25 to 0.75.
        const float s = (d.x * e2.y - d.y * e2.x) / det, t = (e1.x * d.y - e1.y * d.x) / det;
        s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
    }
    s0 = std::max(s0, 0.f), s1 = std::min(s1, 1.f), t0 = std::max(t0, 0.f), t1 = std::min(t1, 1.f);
    if (s0 >= s1 || t0 >= t1) return false;  // nothing of it on screen
    // Whole texels, so that the part is drawn exactly where it sat in the whole picture.
    int tw = 0, th = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
        const float su = std::fabs(uv1.x - uv0.x) * tw, sv = std::fabs(uv1.y - uv0.y) * th;  // texels across
        if (su >= 1 && sv >= 1) {
            // The start rounds down and the end up: across 100 texels, 0.237 to 0.604 becomes 0.23
            // to 0.61.
            s0 = std::floor(s0 * su) / su, s1 = std::min(1.f, std::ceil(s1 * su) / su);
            t0 = std::floor(t0 * sv) / sv, t1 = std::min(1.f, std::ceil(t1 * sv) / sv);
        }
    }
    if (s0 <= 0 && s1 >= 1 && t0 <= 0 && t1 >= 1) return true;
    const Vec2 o = c[0];
    // Built from o and the old edges, since c[0] is overwritten first.
    c[0] = o + e1 * s0 + e2 * t0;
    c[1] = o + e1 * s1 + e2 * t0;
    c[2] = o + e1 * s1 + e2 * t1;
    c[3] = o + e1 * s0 + e2 * t1;
    const Vec2 a = uv0, b = uv1;
    uv0 = {a.x + (b.x - a.x) * s0, a.y + (b.y - a.y) * t0};
    uv1 = {a.x + (b.x - a.x) * s1, a.y + (b.y - a.y) * t1};
    return true;
}

void DrawContext::Quad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uv0, Vec2 uv1) {
    if (color.a <= 0) return;
    Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (!ClipToScreen(texture, c, uv0, uv1)) return;
    // A rectangle (turned or not) goes through the renderer's copy, which the software renderer
    // blits far faster than it fills triangles; anything sheared falls back to triangles.
    Vec2 e1 = c[1] - c[0], e2 = c[3] - c[0];
    float w = e1.Length(), h = e2.Length();
    // The edges must be perpendicular, judged relative to their lengths, and c[2] must lie where
    // both edges together put it, within 0.01 pixel.
    bool rectangle = w > 0 && h > 0 && std::fabs(Vec2::Dot(e1, e2)) < 1e-3f * w * h &&
                     Vec2::Distance(c[0] + e1 + e2, c[2]) < 0.01f;
    if (rectangle) {
        float angle = std::atan2(e1.y, e1.x) * mathf::kRad2Deg;
        // A negative cross product means the corners run clockwise, so the side edge points
        // opposite to where a plain rotation would put it.
        bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
        Vec2 mid = (c[0] + c[2]) * 0.5f;
        // The unturned rectangle about the centre; SDL turns it around that centre when copying.
        SDL_FRect dst{(mid.x - w * 0.5f) * sx_, (static_cast<float>(h_) - mid.y - h * 0.5f) * sy_, w * sx_, h * sy_};
        bool axisAligned = std::fabs(std::remainder(angle, 90.f)) < 0.01f;
        if (!texture && axisAligned) {
            SDL_FRect box = dst;
            // At 90 or 270 degrees the bottom edge stands upright, so width and height trade
            // places.
            if (std::fabs(std::remainder(angle, 180.f)) > 45.f) {
                box = {(mid.x - h * 0.5f) * sx_, (static_cast<float>(h_) - mid.y - w * 0.5f) * sy_, h * sx_, w * sy_};
            }
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
            SDL_RenderFillRectF(r_, &box);
            ++calls_;
            return;
        }
        int tw = 0, th = 0;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
            float u0 = std::min(uv0.x, uv1.x), u1 = std::max(uv0.x, uv1.x);
            float v0 = std::min(uv0.y, uv1.y), v1 = std::max(uv0.y, uv1.y);
            // Texture rows count from the top, so the upper edge v1 gives the first row: v 0.5 to
            // 1 of 200 rows starts at row 0 and is 100 high.
            SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1 - v1) * th)),
                         static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
            // A part that rounds to no texels cannot be copied and goes on to the triangles.
            if (src.w > 0 && src.h > 0) {
                int flip = SDL_FLIP_NONE;
                if (uv1.x < uv0.x) flip |= SDL_FLIP_HORIZONTAL;
                // A mirrored quad and a reversed v cancel out, hence the comparison.
                if ((uv1.y < uv0.y) != mirrored) flip |= SDL_FLIP_VERTICAL;
                SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
                SDL_SetTextureAlphaMod(texture, Byte(color.a));
                SDL_SetTextureScaleMode(texture, nearestScaling ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                // SDL turns clockwise for positive angles, while this angle is counter-clockwise.
                SDL_RenderCopyExF(r_, texture, &src, &dst, -angle, nullptr, static_cast<SDL_RendererFlip>(flip));
                ++calls_;
                return;
            }
        }
    }
    // Reached by sheared quads, by flat-coloured ones at a slant and by textures the copy could
    // not take.
    thread_local std::vector<Vertex> v(4);
    static const std::vector<int> idx{0, 1, 2, 0, 2, 3};
    v[0] = {c[0], color, {uv0.x, uv0.y}};
    v[1] = {c[1], color, {uv1.x, uv0.y}};
    v[2] = {c[2], color, {uv1.x, uv1.y}};
    v[3] = {c[3], color, {uv0.x, uv1.y}};
    Geometry(texture, v, idx);
}

void DrawContext::Line(Vec2 a, Vec2 b, Color c) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    const float h = static_cast<float>(h_);
    SDL_RenderDrawLineF(r_, a.x * sx_, (h - a.y) * sy_, b.x * sx_, (h - b.y) * sy_);
    ++calls_;
}

void DrawContext::SetClip(const ScreenRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    // The rectangle's top edge, y + h, becomes the clip's y once flipped.
    SDL_Rect r{static_cast<int>(rect->x * sx_), static_cast<int>((h_ - (rect->y + rect->h)) * sy_),
               static_cast<int>(rect->w * sx_ + 0.5f), static_cast<int>(rect->h * sy_ + 0.5f)};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(r_, &r);
}

}  // namespace platform::render
