#pragma once
// The claw screens in the whole game, headless, driven like a child would: fingers on the buttons,
// a fresh store per test, seeded random, and stand-ins for the screens of other areas that may not
// be in this build yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scenes/SceneList.h"
#include "Scripts/ClawGameManager.h"
#include "Scripts/ClawManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

namespace clawtest {

inline void RegisterScenes() {
    game::RegisterAllScenes();
    for (const char* name : {"Menu", "SelectTruck", "Mini"})
        if (!platform::SceneManager::HasScene(name))
            platform::SceneManager::Register(name, [](platform::Scene&) {});
}

class ClawTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ads::Reset();
        platform::GameRuntime::SetSceneRegistrar(RegisterScenes);
        MakeGame(1);
    }
    void TearDown() override {
        game_.reset();
        platform::GameRuntime::SetSceneRegistrar(nullptr);
        platform::ads::Reset();
    }
    void MakeGame(uint32_t seed) {
        game_.reset();
        platform::testing::HarnessOptions o;
        o.seed = seed;
        game_ = std::make_unique<platform::testing::Harness>(o);
    }
    platform::testing::Harness& Game() { return *game_; }
    platform::SettingsStore& Store() { return game_->Store(); }

    // The screen's controller once its scene has started.
    game::ClawMachine& Open(const std::string& scene) {
        Game().Start(scene);
        Game().RunFrames(2);
        return Machine();
    }
    // Through the start-up scene first, so the advert manager is there.
    game::ClawMachine& OpenWithAdverts(const std::string& scene) {
        Game().Start("Init");
        Game().RunFrames(10);
        platform::SceneManager::LoadScene(scene);
        EXPECT_TRUE(Game().RunUntil([&] { return Game().Scene() == scene; }, 1));
        Game().RunFrames(2);
        return Machine();
    }
    game::ClawMachine& Machine() {
        platform::GameObject* g = Game().Find("ClawManager");
        if (!g) g = Game().Find("ClawGameManager");
        EXPECT_NE(g, nullptr);
        return *g->GetComponent<game::ClawMachine>();
    }
    // Exactly n physics steps (a 1/60 s frame holds at most one).
    void RunSteps(int n) {
        const auto target = platform::Time::fixedStepCount() + n;
        while (platform::Time::fixedStepCount() < target) Game().RunFrames(1);
    }
    static bool TookOne(const game::ClawMachine& m) {
        return m.PrizeID >= 0 && m.PrizeID < static_cast<int>(m.PrizesTransform.size()) &&
               m.PrizesTransform[m.PrizeID]->parent() == m.Grabber;
    }
    // The claw has taken a prize and is holding it.
    static bool Holding(const game::ClawMachine& m) { return !m.GoingDown && !m.clawAvailable && TookOne(m); }

    std::unique_ptr<platform::testing::Harness> game_;
};

}  // namespace clawtest
