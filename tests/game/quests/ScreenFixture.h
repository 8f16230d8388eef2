#pragma once
// The quest and event screens in the whole game, headless: real scenes, a fixed clock, a fresh
// data folder. Screens of other areas that are not in this build stand in as empty scenes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Scenes/SceneList.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Text.h"

class ScreenFixture : public ::testing::Test {
protected:
    static void RegisterScenes() {
        game::RegisterAllScenes();
        for (const char* name : {"Menu", "SelectTruck", "SelectLevel", "PrizeClaw", "MazeDrop"})
            if (!platform::SceneManager::HasScene(name)) platform::SceneManager::Register(name, [](platform::Scene&) {});
    }
    void SetUp() override {
        platform::ads::Reset();
        platform::GameRuntime::SetSceneRegistrar(RegisterScenes);
    }
    void TearDown() override {
        game.reset();
        platform::GameRuntime::SetSceneRegistrar(nullptr);
        platform::ads::Reset();
    }
    platform::testing::Harness& Make(const std::string& clock, int screenWidth = 1920, int screenHeight = 1080) {
        platform::testing::HarnessOptions o;
        o.clock = clock;
        o.screenWidth = screenWidth;
        o.screenHeight = screenHeight;
        game = std::make_unique<platform::testing::Harness>(o);
        return *game;
    }
    // Opens `scene` and lets its first frames run.
    void Open(const std::string& scene) {
        game->Start(scene);
        game->RunFrames(2);
    }
    // Through the start-up scene first, so the advert manager is there as in the game.
    // `saved` runs after the start-up's own writes, before the scene opens.
    void OpenAfterStartUp(const std::string& scene, const std::function<void()>& saved = {}) {
        game->Start("Init");
        game->RunFrames(10);
        if (saved) saved();
        platform::SceneManager::LoadScene(scene);
        ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == scene; }, 1));
        game->RunFrames(2);
    }
    template <class T>
    T& Screen(const std::string& object) {
        return *game->Get(object).GetComponent<T>();
    }
    std::string TextOf(const std::string& name) {
        return game->Get(name).GetComponent<platform::Text>()->text();
    }
    bool Shown(const std::string& name) {
        platform::GameObject* g = game->Find(name, true);
        return g && platform::testing::IsShown(*g);
    }
    platform::SettingsStore& Store() { return game->Store(); }
    static int LogLinesWith(const std::string& part) {
        int n = 0;
        for (const auto& l : platform::Log::Lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    std::unique_ptr<platform::testing::Harness> game;
};
