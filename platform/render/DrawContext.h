#pragma once
// What a render pass draws with: textured triangles and lines in screen pixels of the game area
// (origin bottom-left, y up). Wraps the SDL renderer; sprites' pictures become textures on first use.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

struct Vertex {
    Vec2 position;  // screen pixels
    Color color;
    Vec2 uv;        // 0 … 1 over the texture, (0,0) bottom-left like the sprite's pivot
};

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size, screen pixels
};

class DrawContext {
public:
    DrawContext(SDL_Renderer* r, int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    SDL_Renderer* sdl() const { return r_; }
    // Drawing into a target smaller (or larger) than the game area: positions stay in game-area
    // pixels, the renderer gets them times (sx, sy).
    void SetPixelScale(float sx, float sy);
    // The world drawn at this fraction of the screen's resolution, then stretched over it (1: full).
    // The software renderer pays per pixel for every layer; the menus and buttons stay sharp.
    float worldResolution = 1;
    // Scaled and turned copies take the nearest pixel instead of smoothing: several times cheaper
    // on the software renderer. The reduced world pass uses it; its picture is smoothed once when
    // it is stretched over the screen.
    bool nearestScaling = false;
    // Big pictures are taken from copies this many times smaller (the reduced world pass).
    int textureDivisor = 1;

    void Clear(Color c);
    // Triangles over a sprite's picture (null sprite: flat colour).
    void Geometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    void Geometry(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // A quad with corners bottom-left, bottom-right, top-right, top-left and uv rect (u0,v0)-(u1,v1).
    void Quad(const Sprite* sprite, const Vec2 corners[4], Color color, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    void Quad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    void Line(Vec2 a, Vec2 b, Color c);
    // Clip to a screen rectangle; an empty optional restores drawing everywhere.
    void SetClip(const ScreenRect* rect);

    // The texture of a sprite on this renderer (the magenta placeholder when its file is unreadable).
    SDL_Texture* TextureOf(const Sprite* sprite);
    int drawCalls() const { return calls_; }

private:
    // Narrows a quad and its uv rect to the part on screen; false when none of it is.
    bool ClipToScreen(SDL_Texture* texture, Vec2 c[4], Vec2& uv0, Vec2& uv1) const;
    SDL_Renderer* r_;
    int w_, h_;
    float sx_ = 1, sy_ = 1;
    int calls_ = 0;
};

}  // namespace platform::render
