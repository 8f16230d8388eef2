#pragma once
// A scene with a ground line and trucks made by the real truck template, driven by the real
// main loop at 1/60 s frames.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Scenes/PhysicsTestScene.h"
#include "Scenes/TruckTemplate.h"
#include "Scripts/CarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace trucktest {

// Runs after the truck's own FixedUpdate in the same step (components run in the order added).
struct StepProbe : platform::Behaviour {
    std::function<void()> onStart, onStep;
    void Start() override {
        if (onStart) onStart();
    }
    void FixedUpdate() override {
        if (onStep) onStep();
    }
};

class TruckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SceneManager::Shutdown(true);
        platform::MainLoop::Reset();
        platform::Log::SetEcho(false);
        platform::Random::InitState(1);
        platform::Physics2D::ResetLayerCollisions();
        platform::Physics2D::SetGravity({0, -9.81f});
        platform::SceneManager::Register("TruckTest", [this](platform::Scene& s) {
            if (build) build(s);
        });
    }
    void TearDown() override {
        platform::SceneManager::Shutdown(true);
        platform::Physics2D::SetGravity({0, -9.81f});
    }
    void Load(std::function<void(platform::Scene&)> b) {
        build = std::move(b);
        platform::SceneManager::LoadScene("TruckTest");
        platform::MainLoop::RunFrame(1.0 / 60);
    }
    // A truck standing at `at` (its body centre), CarID 0 unless told.
    static game::CarController& Truck(platform::Scene& s, platform::Vec2 at, int CarID = 0) {
        game::TruckOptions o;
        o.CarID = CarID;
        auto& g = game::MakeTruck(s, nullptr, o);
        g.transform().SetPosition(at);
        return *g.GetComponent<game::CarController>();
    }
    static void Steps(int n) {
        int64_t until = platform::Time::fixedStepCount() + n;
        while (platform::Time::fixedStepCount() < until) platform::MainLoop::RunFrame(1.0 / 60);
    }
    static void Seconds(double s) { Steps(static_cast<int>(s * 50 + 0.5)); }
    // Height the truck's body centre rests at over flat ground at y = 0.
    static float RestHeight() {
        const auto& t = game::DefaultTruckTuning();
        return (t.wheelRadiusM - t.wheelOffsetM[0].y) * t.scale;
    }
    std::function<void(platform::Scene&)> build;
};

}  // namespace trucktest
