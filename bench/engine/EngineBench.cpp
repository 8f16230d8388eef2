// Headless frame rate of an empty scene, and the cost of start-up until the menu is asked for.
#include <benchmark/benchmark.h>

#include "Scenes/SceneList.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/Harness.h"

using namespace platform;

namespace {

void RegisterWithEmpty() {
    game::RegisterAllScenes();
    SceneManager::Register("Empty", [](Scene&) {});
    if (!SceneManager::HasScene("Menu")) SceneManager::Register("Menu", [](Scene&) {});
}

void BM_EmptySceneFrame(benchmark::State& state) {
    GameRuntime::SetSceneRegistrar(RegisterWithEmpty);
    testing::Harness game;
    game.Start("Empty");
    for (auto _ : state) game.RunFrames(1);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptySceneFrame);

// From a fresh data folder: first-run writes, 3 s of start-up screen, up to the menu request.
void BM_StartUpToMenu(benchmark::State& state) {
    GameRuntime::SetSceneRegistrar(RegisterWithEmpty);
    for (auto _ : state) {
        testing::Harness game;
        game.Start("Init");
        game.RunUntil([&] { return game.Scene() == "Menu"; }, 10);
    }
}
BENCHMARK(BM_StartUpToMenu)->Unit(benchmark::kMillisecond);

}  // namespace
