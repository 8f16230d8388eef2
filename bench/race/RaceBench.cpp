// What a race costs: one physics step and one frame of the busiest track with three trucks, and a
// whole headless race against the game time it covers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Scenes/GameScene.h"
#include "Scripts/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

constexpr int kBusiestLevel = 26;  // track 27: the most props and stars

void RegisterScenes() {
    game::RegisterGameScene();
    SceneManager::Register("Balloon", [](Scene& s) { s.CreateObject("BalloonStand"); });
    SceneManager::Register("Menu", [](Scene& s) { s.CreateObject("MenuStand"); });
}

std::unique_ptr<testing::Harness> StartRace(int level) {
    GameRuntime::SetSceneRegistrar(RegisterScenes);
    auto game = std::make_unique<testing::Harness>();
    game->Store().SetInt("EventCar", -1);
    game->Store().SetInt("LevelID", level);
    game->Start("Game");
    game->Press("Gas");
    return game;
}

game::GameController& Race(testing::Harness& g) {
    return *g.Get("GameController").GetComponent<game::GameController>();
}

// A frame of 0.02 s holds exactly one physics step; a frame of a microsecond holds none. Their
// difference is the step.
void BM_FrameWithOneStep(benchmark::State& state) {
    auto game = StartRace(kBusiestLevel);
    game->RunSeconds(6);  // racing, trucks moving
    for (auto _ : state) {
        MainLoop::RunFrame(0.02);
        if (Race(*game).GameOver) {
            state.PauseTiming();
            game = StartRace(kBusiestLevel);
            game->RunSeconds(6);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithOneStep)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutStep(benchmark::State& state) {
    auto game = StartRace(kBusiestLevel);
    game->RunSeconds(6);
    for (auto _ : state) MainLoop::RunFrame(1e-6);
}
BENCHMARK(BM_FrameWithoutStep)->Unit(benchmark::kMicrosecond);

// A whole race at the headless 60 frames a second, gas held: game seconds per wall second.
void BM_WholeRace(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = StartRace(static_cast<int>(state.range(0)));
        const float t0 = Time::time();
        state.ResumeTiming();
        const auto w0 = std::chrono::steady_clock::now();
        game->RunUntil([&] { return Race(*game).GameOver; }, 200);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        gameSeconds += Time::time() - t0;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds / state.iterations());
    state.counters["times_real_time"] = benchmark::Counter(wallSeconds > 0 ? gameSeconds / wallSeconds : 0);
}
BENCHMARK(BM_WholeRace)->Arg(0)->Arg(kBusiestLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
