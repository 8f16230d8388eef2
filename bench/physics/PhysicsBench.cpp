// Time per physics step of a race-sized world: three trucks driving on a 900-unit terrain chain
// with 150 props (crates that tumble, star triggers, fixed scenery).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "Mazedrop/Scripts/MazeBall.h"
#include "Mazedrop/Scripts/MazeDrop.h"
#include "Scenes/MazeDropScene.h"
#include "Scenes/PhysicsTestScene.h"
#include "Scenes/TruckTemplate.h"
#include "Scripts/CarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"

namespace {

using platform::Vec2;

float Height(float x) { return 1.5f * std::sin(x * 0.07f) + 0.6f * std::sin(x * 0.31f); }

void BuildRace(platform::Scene& s) {
    std::vector<Vec2> surface;
    for (float x = -20; x <= 980; x += 0.5f) surface.push_back({x, Height(x)});  // 2,001 vertices
    game::MakeGround(s, surface);
    for (int i = 0; i < 3; ++i) {
        game::TruckOptions o;
        o.CarID = i;
        auto& t = game::MakeTruck(s, nullptr, o);
        t.transform().SetPosition({5.f + 6 * i, Height(5.f + 6 * i) + 2.5f});
        t.GetComponent<game::CarController>()->GiveGas = i == 0 ? 1.f : 0.95f;
    }
    for (int i = 0; i < 150; ++i) {
        float x = 30 + i * 6.f;
        auto& p = s.CreateObject("Prop" + std::to_string(i));
        p.transform().SetPosition({x, Height(x) + (i % 3 == 1 ? 2.5f : 1.0f)});
        if (i % 3 == 0) {  // crate
            p.AddComponent<platform::Rigidbody2D>().SetMass(0.5f);
            p.AddComponent<platform::BoxCollider2D>(Vec2{0.8f, 0.8f});
        } else if (i % 3 == 1) {  // star
            p.AddComponent<platform::CircleCollider2D>(0.4f).SetTrigger(true);
        } else {  // scenery
            p.AddComponent<platform::BoxCollider2D>(Vec2{0.6f, 1.2f}).SetOffset({0, 0.6f});
        }
    }
}

void BM_PhysicsStepRace(benchmark::State& state) {
    platform::Log::SetEcho(false);
    platform::SceneManager::Shutdown(true);
    platform::MainLoop::Reset();
    platform::Random::InitState(1);
    platform::SceneManager::Register("Bench", BuildRace);
    platform::SceneManager::LoadScene("Bench");
    platform::MainLoop::RunFrame(0.02);
    for (int i = 0; i < 100; ++i) platform::MainLoop::RunFrame(0.02);  // trucks settled and driving
    for (auto _ : state) platform::MainLoop::RunFrame(0.02);           // one physics step a frame
    state.SetLabel("3 trucks, 150 props, 2001-vertex chain; one step + frame");
    platform::SceneManager::Shutdown(true);
}
BENCHMARK(BM_PhysicsStepRace)->Unit(benchmark::kMicrosecond);

// The maze drop's board at full power: the ball flies round the dome and bounces through pegs and
// bumpers to a slot. Time per step + frame over the whole drop, and the busiest single step seen.
void BM_MazeDropStep(benchmark::State& state) {
    platform::Log::SetEcho(false);
    platform::SceneManager::Shutdown(true);
    platform::MainLoop::Reset();
    game::RegisterMazeDropScenes();
    using clock = std::chrono::steady_clock;
    // Per step index of the drop (the same drop every time): the fastest of its runs, so a stray
    // pause of the machine does not count; the busiest step is the slowest of those.
    std::vector<double> best;
    double total = 0;
    long long steps = 0, drops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Random::InitState(1);
        platform::SceneManager::LoadScene("MiniMaze");
        platform::MainLoop::RunFrame(0.02);
        platform::MainLoop::RunFrame(0.02);
        auto* drop = platform::GameObject::Find("MazeDrop")->GetComponent<game::MazeDrop>();
        drop->ShootBall(42.5f);
        state.ResumeTiming();
        for (size_t i = 0; !drop->mazeBall->landed() && i < 5000; ++i) {
            const auto t0 = clock::now();
            platform::MainLoop::RunFrame(0.02);  // one physics step a frame
            const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
            if (i >= best.size()) best.push_back(us);
            best[i] = std::min(best[i], us);
            total += us;
            ++steps;
        }
        ++drops;
    }
    state.counters["step_us"] = steps ? total / static_cast<double>(steps) : 0;
    state.counters["busiest_us"] = best.empty() ? 0 : *std::max_element(best.begin(), best.end());
    state.counters["steps"] = drops ? static_cast<double>(steps) / static_cast<double>(drops) : 0;
    state.SetLabel("maze drop at power 42.5, landing to landing; step_us per step + frame");
    platform::SceneManager::Shutdown(true);
}
BENCHMARK(BM_MazeDropStep)->Unit(benchmark::kMillisecond);

}  // namespace
