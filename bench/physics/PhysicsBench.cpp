// Time per physics step of a race-sized world: three trucks driving on a 900-unit terrain chain
// with 150 props (crates that tumble, star triggers, fixed scenery).
#include <benchmark/benchmark.h>

#include <cmath>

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

}  // namespace
