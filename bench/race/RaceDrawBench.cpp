// What a race frame costs on screen: the busiest track drawn at 1920 × 1080 (and at the 20:9 and
// 4:3 shapes, 1080 pixels high) by SDL's software renderer and by the accelerated one when there
// is one. Each iteration is one 60 fps frame of the race's logic plus its drawing; the counters
// give the median and the 99th percentile of the drawn frames.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/GameScene.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

using namespace platform;

namespace {

constexpr int kBusiestLevel = 26;

void RegisterScenes() {
    game::RegisterGameScene();
    SceneManager::Register("Balloon", [](Scene& s) { s.CreateObject("BalloonStand"); });
    SceneManager::Register("Menu", [](Scene& s) { s.CreateObject("MenuStand"); });
}

std::unique_ptr<testing::Harness> Race(int width) {
    GameRuntime::SetSceneRegistrar(RegisterScenes);
    testing::HarnessOptions o;
    o.screenWidth = width;
    o.screenHeight = 1080;
    auto game = std::make_unique<testing::Harness>(o);
    game->Store().SetInt("EventCar", -1);
    game->Store().SetInt("LevelID", kBusiestLevel);
    game->Start("Game");
    game->Press("Gas");
    game->RunSeconds(8);  // racing, camera moving, props and stars about
    return game;
}

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

void DrawRace(benchmark::State& state, SDL_Renderer* ren, int width, float worldResolution) {
    auto game = Race(width);
    Screen::SetSize(width, 1080);
    {
        render::DrawContext warm(ren, width, 1080);
        render::RenderPipeline::DrawFrame(warm);  // textures made once
    }
    std::vector<double> ms;
    const double cpu0 = ProcessCpuMs();
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MainLoop::RunFrame(1.0 / 60);
        render::DrawContext dc(ren, width, 1080);
        dc.worldResolution = worldResolution;
        render::RenderPipeline::DrawFrame(dc);
        SDL_RenderReadPixels(ren, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);  // the frame is really drawn
        benchmark::DoNotOptimize(pixel);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double cpu = ProcessCpuMs() - cpu0;
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        // Every thread of the process: a software GL driver draws on several.
        state.counters["process_cpu_ms"] = cpu / static_cast<double>(ms.size());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    render::TextureCache::Forget(ren);
}

// Arg: screen width at 1080 high (1920 16:9, 2400 20:9, 1440 4:3).
void BM_RaceFrameSoftware(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    // The pixel format of a desktop window's surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 1080, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    // As the game's window does on the software renderer.
    DrawRace(state, ren, width, render::Window::WorldResolutionFor(true, width, 1080));
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RaceFrameSoftware)->Arg(1920)->Arg(2400)->Arg(1440)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RaceFrameAccelerated(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver here");
        return;
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, width, 1080, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_Texture* target = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, 1080) : nullptr;
    if (!target) {
        state.SkipWithError("no accelerated renderer here");
    } else {
        SDL_SetRenderTarget(ren, target);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(ren, &info);
        state.SetLabel(info.name ? info.name : "?");
        // Mesa's llvmpipe draws on the processor; a real graphics driver would take the full world.
        const bool cpu = info.name && render::Window::GlDrawsOnCpu(info.name);
        DrawRace(state, ren, width, render::Window::WorldResolutionFor(cpu, width, 1080));
        SDL_DestroyTexture(target);
    }
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_RaceFrameAccelerated)->Arg(1920)->Arg(2400)->Arg(1440)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
