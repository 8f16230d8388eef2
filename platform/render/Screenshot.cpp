/*
 * Renders a frame on demand, copies its pixels into memory, and converts such images to and from
 * PNG. CaptureFrame uses the window's renderer when one is open and otherwise a shared off-screen
 * software renderer; in both cases RenderPipeline::DrawFrame draws and ReadBack fetches the
 * pixels. An image of width 0 means failure, which SaveScreenshot checks before writing.
 */
#include "platform/render/Screenshot.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"

namespace platform::render {
namespace {

// Headless: an off-screen software renderer, made on the first screenshot, remade when Screen changes size.
struct Offscreen {
    // Owned here together with `ren`, which draws into it; between calls both are set or both are
    // null.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* ren = nullptr;
    void Drop() {
        if (ren) {
            // The cache is told first, because SDL destroys a renderer's textures along with it.
            TextureCache::Forget(ren);
            SDL_DestroyRenderer(ren);
        }
        // Freed after the renderer that draws into it.
        if (surface) SDL_FreeSurface(surface);
        ren = nullptr;
        surface = nullptr;
    }
    SDL_Renderer* Get(int w, int h) {
        // The same size reuses the renderer and its cached textures; going from 1280×720 to
        // 1920×1080 rebuilds both.
        if (surface && (surface->w != w || surface->h != h)) Drop();
        if (!surface) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!surface) return nullptr;
            ren = SDL_CreateSoftwareRenderer(surface);
            if (!ren) {
                Log::Error(std::string("cannot make the off-screen renderer: ") + SDL_GetError());
                // Dropping the surface too lets the next call try again; left in place, it would
                // make Get skip creation and return a null renderer.
                SDL_FreeSurface(surface);
                surface = nullptr;
                return nullptr;
            }
        }
        return ren;
    }
};

// Kept to the end of the process: tearing it down at exit would race the texture cache's own end.
Offscreen& Off() {
    static Offscreen* o = new Offscreen;
    return *o;
}

FrameImage ReadBack(SDL_Renderer* r, int w, int h) {
    FrameImage img;
    img.width = w;
    img.height = h;
    // The cast comes first so the product is computed in size_t. A 1280×720 frame takes 3,686,400
    // bytes.
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // A screenshot is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

}  // namespace

Color FrameImage::At(int x, int y) const {
    // On an empty image each point counts as outside, so the pixel array is not touched.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are stored top first while y counts up from the bottom: at height 720, y = 0 reads row
    // 719 and y = 719 reads row 0.
    int row = height - 1 - y;
    const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

bool FrameImage::SavePng(const std::filesystem::path& path) const {
    if (width <= 0 || height <= 0) return false;
    // The surface borrows the pixels instead of copying them, so `rgba` must outlive it. The
    // const_cast only satisfies SDL's signature; saving just reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("cannot write the screenshot " + path.string() + ": " + IMG_GetError());
    return ok;
}

FrameImage FrameImage::LoadPng(const std::filesystem::path& path) {
    FrameImage img;
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    if (!raw) return img;
    // Files may be palettised or lack alpha; converting first gives the four-byte layout the copy
    // below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may exceed width × 4, while `rgba` has no
    // padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

FrameImage CaptureFrame() {
    if (Window::IsOpen()) {
        SDL_Renderer* r = Window::renderer();
        Viewport vp = Window::viewport();
        SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
        // Limits drawing to the window's picture area and makes its corner the origin, so the
        // frame needs only a width and height.
        SDL_RenderSetViewport(r, &rect);
        DrawContext dc(r, vp.w, vp.h);
        RenderPipeline::DrawFrame(dc);
        // A clip left behind by a pass would otherwise cut into later drawing on this renderer.
        SDL_RenderSetClipRect(r, nullptr);
        // Read before anything is presented, as SDL does not keep the back buffer's contents past
        // a present.
        return ReadBack(r, vp.w, vp.h);
    }
    int w = Screen::width(), h = Screen::height();
    SDL_Renderer* r = Off().Get(w, h);
    if (!r) return {};
    DrawContext dc(r, w, h);
    RenderPipeline::DrawFrame(dc);
    SDL_RenderSetClipRect(r, nullptr);
    return ReadBack(r, w, h);
}

bool SaveScreenshot(const std::filesystem::path& path) {
    FrameImage img = CaptureFrame();
    // Covers a missing renderer and a failed read-back alike; a failed write is logged by SavePng.
    if (img.width == 0) {
        Log::Error("screenshot " + path.string() + ": nothing could be drawn");
        return false;
    }
    return img.SavePng(path);
}

}  // namespace platform::render
