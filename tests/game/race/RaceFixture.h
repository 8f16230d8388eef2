#pragma once
// The real race scene, headless, through the game's harness: a fresh store per test, seed 1,
// a fixed clock. "Balloon" and "Menu" are stand-ins, so a race can end and be left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scenes/GameScene.h"
#include "Scenes/StatsScene.h"
#include "Scripts/CameraController.h"
#include "Scripts/CarController.h"
#include "Scripts/GameController.h"
#include "Scripts/QuestController.h"
#include "Scripts/StarCounter.h"
#include "Scripts/Cars.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

namespace racetest {

inline void RegisterRaceScenes() {
    game::RegisterGameScene();
    game::RegisterStatsScene();
    for (const char* stand : {"Balloon", "Menu"})
        if (!platform::SceneManager::HasScene(stand))
            platform::SceneManager::Register(stand, [stand](platform::Scene& s) { s.CreateObject(std::string(stand) + "Stand"); });
}

class RaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameRuntime::SetSceneRegistrar(RegisterRaceScenes);
        MakeGame(1);
    }
    void TearDown() override {
        game_.reset();
        platform::GameRuntime::SetSceneRegistrar({});
    }
    void MakeGame(uint32_t seed) {
        game_.reset();
        platform::testing::HarnessOptions o;
        o.seed = seed;
        game_ = std::make_unique<platform::testing::Harness>(o);
        // An ordinary race unless a test says otherwise ("EventCar" absent would mean an event race).
        Store().SetInt("EventCar", -1);
    }

    platform::testing::Harness& Game() { return *game_; }
    platform::SettingsStore& Store() { return game_->Store(); }

    void StartRace() {
        Game().Start("Game");
        ASSERT_EQ(Game().Scene(), "Game");
        Game().RunFrames(1);  // the scene's behaviours start
    }
    game::GameController& Gc() {
        auto* g = Game().Find("GameController");
        EXPECT_NE(g, nullptr);
        return *g->GetComponent<game::GameController>();
    }
    game::CameraController& Cam() { return *Game().Get("Main Camera").GetComponent<game::CameraController>(); }
    game::StarCounter& Counter() { return *Game().Get("StarCounter").GetComponent<game::StarCounter>(); }

    // Exactly n physics steps (a 1/60 s frame holds at most one).
    void RunSteps(int n) {
        const auto target = platform::Time::fixedStepCount() + n;
        while (platform::Time::fixedStepCount() < target) Game().RunFrames(1);
    }
    // Through the countdown to the first frame of the race.
    void RunToGo() {
        ASSERT_TRUE(Game().RunUntil([&] { return Gc().GameStarted; }, 6.0));
    }
    // From a started race to the go, `place - 1` opponents over the line first, then the child.
    void FinishIn(int place) {
        RunToGo();
        auto& gc = Gc();
        for (int i = 0; i + 1 < place; ++i) Place(*gc.opTransform[i], 905);
        if (place > 1) RunSteps(1);
        Place(*gc.carTransform, 905);
        RunSteps(1);
        ASSERT_TRUE(gc.GameOver);
        ASSERT_EQ(gc.myPos, place);
    }
    // Puts a truck at x (keeping its height a little above where it was).
    static void Place(platform::Transform& truck, float x, float dy = 0) {
        auto p = truck.position();
        truck.SetPosition({x, p.y + dy, p.z});
    }

private:
    std::unique_ptr<platform::testing::Harness> game_;
};

}  // namespace racetest
