// The claw machine's busiest physics step: the fourteen prize balls of a fresh turn tumbling into
// their heap (the first 0.8 s of the scene), with the claw over them.
#include <benchmark/benchmark.h>

#include <memory>

#include "Scenes/ClawScenes.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/Harness.h"

namespace {

constexpr int kTumblingSteps = 40;

std::unique_ptr<platform::testing::Harness> FreshTurn() {
    platform::GameRuntime::SetSceneRegistrar([] { game::RegisterMiniClawScene(); });
    auto game = std::make_unique<platform::testing::Harness>();
    game->Start("MiniClawMachine");
    return game;
}

void BM_PhysicsStepClawHeap(benchmark::State& state) {
    platform::Log::SetEcho(false);
    auto game = FreshTurn();
    int steps = 0;
    for (auto _ : state) {
        platform::MainLoop::RunFrame(0.02);  // one physics step and its frame
        if (++steps == kTumblingSteps) {
            state.PauseTiming();
            game = FreshTurn();
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel("14 balls falling into a heap, claw at the top; one step + frame");
    game.reset();
    platform::GameRuntime::SetSceneRegistrar(nullptr);
}
BENCHMARK(BM_PhysicsStepClawHeap)->Unit(benchmark::kMicrosecond);

}  // namespace
