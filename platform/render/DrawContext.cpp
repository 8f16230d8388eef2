#include "platform/render/DrawContext.h"

#include <SDL.h>

#include "platform/render/TextureCache.h"

namespace platform::render {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(mathf::Clamp01(v) * 255.f + 0.5f); }

}  // namespace

DrawContext::DrawContext(SDL_Renderer* r, int width, int height) : r_(r), w_(width), h_(height) {}

void DrawContext::Clear(Color c) {
    // A clear ignores the viewport; filling keeps the letterbox bars black.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderFillRect(r_, nullptr);
    ++calls_;
}

SDL_Texture* DrawContext::TextureOf(const Sprite* sprite) { return TextureCache::Get(r_, sprite); }

void DrawContext::Geometry(const Sprite* sprite, const std::vector<Vertex>& v, const std::vector<int>& idx) {
    Geometry(sprite ? TextureOf(sprite) : nullptr, v, idx);
}

void DrawContext::Geometry(SDL_Texture* texture, const std::vector<Vertex>& v, const std::vector<int>& idx) {
    if (v.empty() || idx.empty()) return;
    thread_local std::vector<SDL_Vertex> out;
    out.resize(v.size());
    const float h = static_cast<float>(h_);
    for (size_t i = 0; i < v.size(); ++i) {
        out[i].position = {v[i].position.x, h - v[i].position.y};
        out[i].color = {Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a)};
        out[i].tex_coord = {v[i].uv.x, 1.f - v[i].uv.y};
    }
    SDL_RenderGeometry(r_, texture, out.data(), static_cast<int>(out.size()), idx.data(), static_cast<int>(idx.size()));
    ++calls_;
}

void DrawContext::Quad(const Sprite* sprite, const Vec2 c[4], Color color, Vec2 uv0, Vec2 uv1) {
    Quad(sprite ? TextureOf(sprite) : nullptr, c, color, uv0, uv1);
}

void DrawContext::Quad(SDL_Texture* texture, const Vec2 c[4], Color color, Vec2 uv0, Vec2 uv1) {
    if (color.a <= 0) return;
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
    SDL_RenderDrawLineF(r_, a.x, h - a.y, b.x, h - b.y);
    ++calls_;
}

void DrawContext::SetClip(const ScreenRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(rect->x), static_cast<int>(h_ - (rect->y + rect->h)), static_cast<int>(rect->w + 0.5f),
               static_cast<int>(rect->h + 0.5f)};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(r_, &r);
}

}  // namespace platform::render
