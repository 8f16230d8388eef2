/*
 * Turns sprites into SDL textures on demand and keeps them per renderer. On a miss, Get() obtains
 * a surface from the decoder, the file or the code-made pixels, shrinks and converts it where that
 * helps, uploads it and stores it with the current frame number. NextFrame() advances that number
 * and DropUnusedSince() evicts by it. Forget() must run while its renderer is still alive, because
 * it destroys the textures made on it.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/PictureDecoder.h"

namespace platform::render {
namespace {

struct Entry {
    // Null when the upload failed; the entry is kept all the same.
    SDL_Texture* texture = nullptr;
    unsigned lastFrame = 0;  // the frame that last drew it
};
struct PerRenderer {
    std::map<uint64_t, Entry> sprites;
    SDL_Texture* world = nullptr;  // the reduced world picture, when the world is drawn smaller
};
std::map<SDL_Renderer*, PerRenderer>& Cache() {
    static std::map<SDL_Renderer*, PerRenderer> c;
    return c;
}
unsigned g_frame = 1;
// A 512 × 512 picture already counts as big; one of 511 × 512 stays at full size.
constexpr long long kSmallerFrom = 512 * 512;  // pixels

SDL_Surface* Magenta() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    return s;
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SDL_Surface* TextureCache::LoadSurface(const Sprite* s) {
    if (!s) return nullptr;
    if (!s->file().empty()) {
        // A picture the helper thread has ready is used first; otherwise the file is decoded here,
        // on the calling thread.
        if (SDL_Surface* ready = PictureDecoder::Take(s)) return ready;
        SDL_Surface* pic = ReadPicture(s->file().c_str());
        if (!pic)
            Log::WarningOnce("sprite-file:" + s->name(),
                             "cannot read the picture of sprite \"" + s->name() + "\" (" + s->file() + "): " + IMG_GetError());
        return pic;
    } else if (!s->pixels().empty()) {
        // This surface only borrows the sprite's bytes, so it is converted into a second one that
        // owns its memory and that the caller can free on its own.
        SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(s->pixels().data()), s->width(), s->height(), 32,
                                                 s->width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (!raw) return nullptr;
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return copy;
    }
    return nullptr;
}

SDL_Surface* TextureCache::ReadPicture(const char* file) {
    SDL_Surface* raw = IMG_Load(file);
    // Our pictures are RGBA PNGs, which decode as RGBA32 already: no second copy of a backdrop.
    if (!raw || raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return conv;
}

SDL_Texture* TextureCache::Get(SDL_Renderer* r, const Sprite* s, int divisor) {
    if (!r || !s) return nullptr;
    // Only big pictures are worth a smaller copy; the rest share the full-size texture.
    if (divisor < 2 || static_cast<long long>(s->width()) * s->height() < kSmallerFrom) divisor = 1;
    // Each uid has eight keys, so a reduced copy never replaces the full-size one: uid 5 gives 41
    // at full size and 42 at half. Divisors from 7 up share one key.
    const uint64_t key = s->uid() * 8 + static_cast<uint64_t>(std::min(divisor, 7));
    auto& perRenderer = Cache()[r].sprites;
    if (auto it = perRenderer.find(key); it != perRenderer.end()) {
        it->second.lastFrame = g_frame;
        return it->second.texture;
    }
    SDL_Surface* surf = LoadSurface(s);
    // An unreadable picture becomes a magenta square and is cached like any other, so its file is
    // not tried again on every draw.
    if (!surf) surf = Magenta();
    // With divisor 2, 1920 × 1080 becomes 960 × 540. The minimum of 1 keeps a very thin picture
    // from getting a zero side.
    if (surf && divisor > 1) {
        // Drawn into a reduced world picture: a picture that size holds all it can show.
        SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, surf->w / divisor),
                                                              std::max(1, surf->h / divisor), 32, surf->format->format);
        if (smaller) {
            SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
            // The linear stretch needs both surfaces in one 32-bit format, which is why the
            // smaller one copies the format of the first. If it fails, the full-size picture is
            // uploaded instead.
            if (SDL_SoftStretchLinear(surf, nullptr, smaller, nullptr) == 0) {
                SDL_FreeSurface(surf);
                surf = smaller;
            } else {
                SDL_FreeSurface(smaller);
            }
        }
    }
    const bool software = IsSoftware(r);
    if (surf && software) {
        // The software renderer blends its own pixel format fastest (a desktop window's is ARGB).
        SDL_Surface* native = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        if (native) {
            SDL_FreeSurface(surf);
            surf = native;
        }
    }
    SDL_Texture* t = surf ? SDL_CreateTextureFromSurface(r, surf) : nullptr;
    // The texture has its own copy of the pixels by now.
    if (surf) SDL_FreeSurface(surf);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // A null texture is stored too, so later calls return null at once instead of decoding again.
    perRenderer[key] = {t, g_frame};
    return t;
}

namespace {
unsigned g_generation = 1;
}
unsigned TextureCache::Generation() { return g_generation; }

void TextureCache::Forget(SDL_Renderer* r) {
    // Raised before the lookup, so the number changes even when this renderer had nothing cached.
    ++g_generation;
    auto it = Cache().find(r);
    if (it == Cache().end()) return;
    for (auto& [uid, e] : it->second.sprites)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (it->second.world) SDL_DestroyTexture(it->second.world);
    Cache().erase(it);
}

unsigned TextureCache::NextFrame() { return ++g_frame; }
unsigned TextureCache::Frame() { return g_frame; }

int TextureCache::DropUnusedSince(SDL_Renderer* r, unsigned frame) {
    auto it = Cache().find(r);
    if (it == Cache().end()) return 0;
    int dropped = 0;
    for (auto e = it->second.sprites.begin(); e != it->second.sprites.end();) {
        // The given frame itself counts as used: with frame 10, a texture last drawn in 9 goes and
        // one drawn in 10 stays.
        if (e->second.lastFrame < frame) {
            if (e->second.texture) SDL_DestroyTexture(e->second.texture);
            e = it->second.sprites.erase(e);
            ++dropped;
        } else {
            ++e;
        }
    }
    return dropped;
}

int TextureCache::Count(SDL_Renderer* r) {
    auto it = Cache().find(r);
    return it == Cache().end() ? 0 : static_cast<int>(it->second.sprites.size());
}

SDL_Texture* TextureCache::WorldTarget(SDL_Renderer* r, int w, int h) {
    if (!r || w <= 0 || h <= 0) return nullptr;
    // A reference to the cached slot, so the changes below update the cache itself.
    SDL_Texture*& t = Cache()[r].world;
    int tw = 0, th = 0;
    // A texture that cannot be queried is replaced just like one of the wrong size.
    if (t && (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) {
        t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (t) {
            // Drawing this texture overwrites what lies beneath it instead of blending with it.
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
    }
    return t;
}

}  // namespace platform::render
