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

// Puts a small test screen through the shared scene change and checks the order of its steps, its
// tap guard and its timing. Each GoToScene call hands Go three callbacks that append to g_steps
// and g_guardAtStep together, so the two lists line up index by index. The scene registrar has to
// be in place before a Harness is built, and the lists outlive a test, so SetUp does the one and
// clears the other.
std::vector<std::string> g_steps;
std::vector<bool> g_guardAtStep;  // the tap guard as each step saw it

// A screen with the common pattern and a back key that goes to "Menu".
struct TestScreen : Behaviour {
    bool AllowTap = true;
    std::string own = "Here";
    bool endOfFrame = false;
    void GoToScene(std::string SceneName) {
        // Go works on AllowTap itself, not on a copy: Step reads the member and sees it turn false
        // between two callbacks. The callbacks capture this, so the screen must still exist when
        // Go calls them.
        game::SceneChange::Go(*this, AllowTap, SceneName,
                              {.ownSteps = [this] { Step("own"); },
                               .interstitial = [this] { Step("interstitial"); },
                               .tapSound = [this] { Step("tap"); },
                               .replayScene = own,
                               .endOfFrameWait = endOfFrame});
    }
    void Update() override {
        if (game::SceneChange::BackKeyPressed()) GoToScene("Menu");
    }
    void Step(const char* what) {
        g_steps.push_back(what);
        g_guardAtStep.push_back(AllowTap);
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
        g_guardAtStep.clear();
    }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
    // Both lookups are used unchecked, so call this only after Start and while one of the four
    // test scenes is active.
    static TestScreen& Screen() { return *GameObject::Find("Screen")->GetComponent<TestScreen>(); }
};

TEST_F(SceneChangeTest, StepsInOrderAndTheSceneChangesAfterTwoTenthsOfASecond) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("A");
    EXPECT_EQ(g_steps, (std::vector<std::string>{"own", "interstitial", "tap"}));
    // 0.15 s is 9 frames and the total of 0.25 s is 15, on either side of the 12 frames that 0.2 s
    // takes at 60 frames a second.
    game.RunSeconds(0.15);
    EXPECT_EQ(game.Scene(), "Here");
    game.RunSeconds(0.1);
    EXPECT_EQ(game.Scene(), "A");
}

TEST_F(SceneChangeTest, TwoQuickTapsOnTwoSceneButtonsLoadOnlyTheFirst) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("A");
    // Two frames are well short of the 0.2 s wait, so the second button and the back key both
    // arrive while the guard is closed.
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


TEST_F(SceneChangeTest, TheGuardClosesAfterTheInterstitialAndBeforeTheTap) {
    Harness game;
    game.Start("Here");
    Screen().GoToScene("A");
    EXPECT_EQ(g_guardAtStep, (std::vector<bool>{true, true, false}));
}

TEST_F(SceneChangeTest, TheEndOfFrameWaitAddsOneFrameBeforeTheTwoTenths) {
    // Frames from the tap until the new scene is there, at 60 frames a second.
    auto framesToLeave = [](bool endOfFrame, const std::string& target, const std::string& expect) {
        Harness game;
        game.Start("Here");
        Screen().endOfFrame = endOfFrame;
        Screen().GoToScene(target);
        int frames = 0;
        // The cap of 100 turns a scene that never changes into a failed check instead of an
        // endless loop.
        while (game.Scene() == "Here" && frames < 100) {
            game.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(game.Scene(), expect);
        return frames;
    };
    // 0.2 s times 60 is 12 frames, and the end-of-frame wait adds one.
    EXPECT_EQ(framesToLeave(false, "A", "A"), 12);
    EXPECT_EQ(framesToLeave(true, "A", "A"), 13);
    // Playing again with the wait: the same timing, through the loading screen.
    EXPECT_EQ(framesToLeave(true, "Here", "LoadGame"), 13);
}

TEST_F(SceneChangeTest, PlayingAgainAfterTheEndOfFrameWaitStillSavesTheScene) {
    Harness game;
    game.Start("Here");
    Screen().endOfFrame = true;
    Screen().GoToScene("Here");
    game.RunFrames(1);  // the end of the frame has passed: the loading screen is asked for
    EXPECT_EQ(game.Store().GetString("SceneName", ""), "Here");
    game.RunSeconds(0.25);
    EXPECT_EQ(game.Scene(), "LoadGame");
    // The loading screen came up 13 frames after the tap and holds for 60; by the end of this wait
    // 1 + 15 + 63 = 79 frames have run, past the 73 needed.
    game.RunSeconds(1.05);
    EXPECT_EQ(game.Scene(), "Here");
}
}  // namespace
