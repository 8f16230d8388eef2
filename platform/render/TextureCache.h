#pragma once
// Renderer-side pictures of sprites, one texture per sprite per renderer. Internal to rendering.
#include <cstdint>

#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform::render {

class TextureCache {
public:
    // divisor 2 or more: a copy that many times smaller each way, for a big picture drawn into the
    // reduced world picture (smaller pictures ignore it).
    static SDL_Texture* Get(SDL_Renderer* r, const Sprite* s, int divisor = 1);
    // Drops every texture made on `r` (before the renderer is destroyed).
    static void Forget(SDL_Renderer* r);
    // A sprite's picture as a surface (RGBA32), loaded from its file or its pixels; null when unreadable.
    // The caller frees it.
    static SDL_Surface* LoadSurface(const Sprite* s);
    // A picture file decoded to RGBA32 (converted only when it is stored otherwise); null when
    // unreadable (IMG_GetError says why). Logs nothing: safe on any thread.
    static SDL_Surface* ReadPicture(const char* file);
    // Bumped whenever a renderer's textures are dropped: holders of their own textures (texts)
    // compare it to know theirs are gone.
    static unsigned Generation();

    // Frames of drawing: every texture remembers the last frame that drew it, so that a new screen
    // can let go of the pictures only the screens before it drew.
    static unsigned NextFrame();
    static unsigned Frame();
    // Destroys the textures of `r` not drawn since `frame`; returns how many went.
    static int DropUnusedSince(SDL_Renderer* r, unsigned frame);
    static int Count(SDL_Renderer* r);
    // A render target of w × h for the reduced world picture, kept until the size changes.
    static SDL_Texture* WorldTarget(SDL_Renderer* r, int w, int h);
};

}  // namespace platform::render
