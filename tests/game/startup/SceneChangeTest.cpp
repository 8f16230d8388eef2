// The shared way screens leave: guard, own steps, interstitial, tap sound, replay, 0.2 s.
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/SceneList.h"
#include "Scripts/SceneChange.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

using namespace platform;
using platform::testing::Harness;

namespace {

std::vector<std::string> g_steps;

// A screen with the common pattern and a back key that goes to "Menu".
struct TestScreen : Behaviour {
    bool AllowTap = true;
    std::string own = "Here";
    bool endOfFrame = false;
    void GoToScene(std::string SceneName) {
        game::SceneChange::Go(*this, AllowTap, SceneName,
                              {.ownSteps = [] { g_steps.push_back("own"); },
                               .interstitial = [] { g_steps.push_back("interstitial"); },
                               .tapSound = [] { g_steps.push_back("tap"); },
                               .replayScene = own,
                               .endOfFrameWait = endOfFrame});
    }
    void Update() override {
        if (game::SceneChange::BackKeyPressed()) GoToScene("Menu");
    }
};

void Register() {
    game::RegisterAllScenes();
    for (const char* name : {"Here", "A", "B", "Menu"})
        SceneManager::Register(name, [](Scene& s) { s.CreateObject("Screen").AddComponent<TestScreen>(); });
}

struct SceneChangeTest : ::testing::Test {
    void SetUp() override {
        GameRuntime::SetSceneRegistrar(Register);
        g_steps.clear();
    }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
    static TestScreen& Screen() { return *GameObject::Find("Screen")->GetComponent<TestScreen>(); }
};

TEST_F(SceneChangeTest, StepsInOrderAndTheSceneChangesAfterTwoTenthsOfASecond) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("A");
    EXPECT_EQ(g_steps, (std::vector<std::string>{"own", "interstitial", "tap"}));
    game.RunSeconds(0.15);
    EXPECT_EQ(game.Scene(), "Here");
    game.RunSeconds(0.1);
    EXPECT_EQ(game.Scene(), "A");
}

TEST_F(SceneChangeTest, TwoQuickTapsOnTwoSceneButtonsLoadOnlyTheFirst) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("A");
    game.RunFrames(2);
    Screen().GoToScene("B");
    game.Back();
    game.RunSeconds(1);
    EXPECT_EQ(game.Scene(), "A");
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "tap"), 1);
}

TEST_F(SceneChangeTest, PlayingAgainGoesThroughTheLoadingScreen) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("Here");
    game.RunSeconds(0.3);
    EXPECT_EQ(game.Scene(), "LoadGame");
    EXPECT_EQ(game.Store().GetString("SceneName", ""), "Here");
    game.RunSeconds(1.1);
    EXPECT_EQ(game.Scene(), "Here");
}

TEST_F(SceneChangeTest, BackKeyLeavesThroughTheSamePattern) {
    Harness game;
    game.Start("A");
    game.Back();
    game.RunSeconds(0.3);
    EXPECT_EQ(game.Scene(), "Menu");
}

}  // namespace
