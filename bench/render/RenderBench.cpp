// Frame time of a busy screen at 1920 × 1080: 300 sprites, 150 UI widgets and 40 texts.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/random/RandomGenerator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Read only while BuildBusyScene runs, so each benchmark sets it before it constructs BusyScene; a
// later change would not touch sprites already built.
bool g_turned = true;  // sprites at random angles, or all upright

const Sprite* Picture() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            int dx = x - 64, dy = y - 64;
            // Comparing squares avoids a root. On the middle row x = 4 gives dx = -60, and 3600 <
            // 3600 fails, so that pixel is transparent; x = 5 gives 3481 and is opaque.
            bool in = dx * dx + dy * dy < 60 * 60;
            px.insert(px.end(), {uint8_t(x * 2), uint8_t(y * 2), 160, uint8_t(in ? 255 : 0)});
        }
    return Sprite::Create("bench/ball", 128, 128, std::move(px), {0.5f, 0.5f}, 128);
}

void BuildBusyScene(Scene& s) {
    // The fixed seed gives every run the same layout, so figures can be compared.
    RandomGenerator rng(5);
    auto r = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.NextDouble()); };
    s.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 5;
    const Sprite* ball = Picture();
    for (int i = 0; i < 300; ++i) {
        auto& sr = s.CreateObject("Sprite").AddComponent<SpriteRenderer>(ball);
        sr.transform().SetPosition({r(-9, 9), r(-5, 5), 0});
        // Drawn even when the sprites stay upright. Skipping the draw would shift every later
        // random number, and the two modes would differ in places and sizes too, not just in
        // rotation.
        float turn = r(0, 360);
        sr.transform().SetRotation(g_turned ? turn : 0);
        sr.transform().SetLocalScale({r(0.5f, 2), r(0.5f, 2), 1});
        sr.sortingOrder = i % 5;
    }
    Canvas& canvas = ui::MakeCanvas(s);
    for (int i = 0; i < 150; ++i) {
        Image& img = ui::MakeImage(canvas, "Widget", i % 3 ? ball : Sprite::White(), {r(-900, 900), r(-500, 500)},
                                   {r(60, 220), r(60, 220)});
        if (i % 10 == 0) {
            img.type = Image::Type::Filled;
            img.fillAmount = r(0, 1);
        }
    }
    for (int i = 0; i < 40; ++i) {
        // Each text differs, from "Stars 1000" to "Stars 2443", so no two can share one picture.
        Text& t = ui::MakeText(canvas, "Text", "Stars " + std::to_string(1000 + i * 37), {r(-800, 800), r(-480, 480)},
                               {400, 80}, 40);
        t.outline = i % 2 == 0;
    }
}

// Clears what an earlier benchmark left, then loads the scene and runs one frame so that the load
// lands before the caller starts timing. The destructor shuts the scenes down again, also on early
// returns.
struct BusyScene {
    BusyScene() {
        Log::SetEcho(false);
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        Screen::SetSize(1920, 1080);
        SceneManager::Register("Busy", BuildBusyScene);
        SceneManager::LoadScene("Busy");
        MainLoop::RunFrame(1.0 / 60);
    }
    ~BusyScene() { SceneManager::Shutdown(true); }
};

// Times whole frames on a renderer the caller owns. The size given to each DrawContext must match
// the screen size set in BusyScene.
void DrawFrames(benchmark::State& state, SDL_Renderer* ren) {
    render::DrawContext warm(ren, 1920, 1080);
    render::RenderPipeline::DrawFrame(warm);  // textures and text pictures made once
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        // Made afresh for each frame, so its setup is part of the measured time.
        render::DrawContext dc(ren, 1920, 1080);
        render::RenderPipeline::DrawFrame(dc);
        // Reading one pixel waits until the frame is really drawn.
        SDL_RenderReadPixels(ren, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["sprites"] = render::RenderPipeline::lastSpriteCount();
}

// Arg 1: sprites turned at random angles (the software renderer rotates each picture); 0: upright.
void BM_FrameSoftware(benchmark::State& state) {
    g_turned = state.range(0) != 0;
    BusyScene scene;
    // The software renderer draws straight into this surface, so the surface is freed only after
    // the renderer is destroyed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    DrawFrames(state, ren);
    // The cache lets go of this renderer's textures first, because SDL frees them together with
    // the renderer.
    render::TextureCache::Forget(ren);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FrameSoftware)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FrameAccelerated(benchmark::State& state) {
    g_turned = true;
    BusyScene scene;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver here");
        return;
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    // Each step yields null when the one before it failed, so the single check of target below
    // covers window, renderer and texture.
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_Texture* target = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1920, 1080) : nullptr;
    if (!target) {
        state.SkipWithError("no accelerated renderer here");
    } else {
        SDL_SetRenderTarget(ren, target);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(ren, &info);
        state.SetLabel(info.name ? info.name : "?");
        DrawFrames(state, ren);
        SDL_DestroyTexture(target);
    }
    // The renderer or window may exist even though the target could not be made, so each is
    // checked by itself.
    if (ren) {
        render::TextureCache::Forget(ren);
        SDL_DestroyRenderer(ren);
    }
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond);

// Headless, the same screen costs only its logic: the render system draws nothing.
void BM_HeadlessFrame(benchmark::State& state) {
    g_turned = true;
    BusyScene scene;
    render::RenderSystem renderer;
    SceneManager::AddSystem(&renderer);
    for (auto _ : state) MainLoop::RunFrame(1.0 / 60);
    // The system list holds a plain pointer to a local object, so it must be taken out before
    // renderer goes out of scope.
    SceneManager::RemoveSystem(&renderer);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
