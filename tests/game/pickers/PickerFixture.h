#pragma once
// The pickers in the whole game, headless: a fresh data folder with the first-run values, the
// advert manager from the start-up scene when a test needs adverts, and screens of other areas
// that may not be in this build yet standing in as empty scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scenes/SceneList.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"
#include "Scripts/Cars.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pickers {

inline void RegisterScenes() {
    game::RegisterAllScenes();
    for (const char* name : {"Menu", "Event", "PrizeClaw", "MazeDrop"})
        if (!platform::SceneManager::HasScene(name)) platform::SceneManager::Register(name, [](platform::Scene&) {});
}

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ads::Reset();
        platform::GameRuntime::SetSceneRegistrar(RegisterScenes);
        game = std::make_unique<platform::testing::Harness>();
        // The first-run values, as the start-up screen writes them.
        game->Start("Init");
        game->RunFrames(3);
    }
    void TearDown() override {
        game.reset();
        platform::GameRuntime::SetSceneRegistrar(nullptr);
        platform::ads::Reset();
    }
    platform::SettingsStore& Store() { return game->Store(); }

    // Opens `scene` (the advert manager from the start-up scene stays with it).
    template <class Screen>
    Screen& Open(const std::string& scene, const std::string& controller) {
        platform::SceneManager::LoadScene(scene);
        EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == scene; }, 1)) << scene;
        game->RunFrames(2);
        return *game->Get(controller).GetComponent<Screen>();
    }
    std::string Text(const std::string& name) {
        auto t = platform::testing::TextOf(game->Get(name));
        return t ? *t : std::string("<no text>");
    }
    bool Shown(const std::string& name) {
        platform::GameObject* g = game->Find(name, true);
        return g && platform::testing::IsShown(*g);
    }
    bool LeavesFor(const std::string& scene, double seconds = 1) {
        return game->RunUntil([&] { return game->Scene() == scene; }, seconds);
    }

    std::unique_ptr<platform::testing::Harness> game;
};

// "1" for the owned entries, "0" for the rest, `count` entries.
inline std::string Flags(int count, std::initializer_list<int> owned) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        bool own = false;
        for (int o : owned) own = own || o == i;
        s += (i ? "," : "") + std::string(own ? "1" : "0");
    }
    return s;
}

}  // namespace pickers
