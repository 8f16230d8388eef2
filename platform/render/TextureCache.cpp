#include "platform/render/TextureCache.h"

#include <map>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

std::map<SDL_Renderer*, std::map<uint64_t, SDL_Texture*>>& Cache() {
    static std::map<SDL_Renderer*, std::map<uint64_t, SDL_Texture*>> c;
    return c;
}

SDL_Surface* Magenta() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    return s;
}

}  // namespace

SDL_Surface* TextureCache::LoadSurface(const Sprite* s) {
    if (!s) return nullptr;
    SDL_Surface* raw = nullptr;
    if (!s->file().empty()) {
        raw = IMG_Load(s->file().c_str());
        if (!raw) {
            Log::WarningOnce("sprite-file:" + s->name(),
                             "cannot read the picture of sprite \"" + s->name() + "\" (" + s->file() + "): " + IMG_GetError());
            return nullptr;
        }
    } else if (!s->pixels().empty()) {
        raw = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(s->pixels().data()), s->width(), s->height(), 32,
                                                 s->width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (!raw) return nullptr;
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return copy;
    } else {
        return nullptr;
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return conv;
}

SDL_Texture* TextureCache::Get(SDL_Renderer* r, const Sprite* s) {
    if (!r || !s) return nullptr;
    auto& perRenderer = Cache()[r];
    if (auto it = perRenderer.find(s->uid()); it != perRenderer.end()) return it->second;
    SDL_Surface* surf = LoadSurface(s);
    if (!surf) surf = Magenta();
    SDL_Texture* t = surf ? SDL_CreateTextureFromSurface(r, surf) : nullptr;
    if (surf) SDL_FreeSurface(surf);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    perRenderer[s->uid()] = t;
    return t;
}

namespace {
unsigned g_generation = 1;
}
unsigned TextureCache::Generation() { return g_generation; }

void TextureCache::Forget(SDL_Renderer* r) {
    ++g_generation;
    auto it = Cache().find(r);
    if (it == Cache().end()) return;
    for (auto& [uid, t] : it->second)
        if (t) SDL_DestroyTexture(t);
    Cache().erase(it);
}

}  // namespace platform::render
