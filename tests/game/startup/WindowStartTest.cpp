// A window's start and end: the renderer it picks by itself, said once, and a SIGTERM that ends a
// scripted windowed run. SDL's dummy video driver stands in for a display without a GPU driver.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

#include "Scenes/SceneList.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Window.h"
#include "platform/testing/Harness.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/time/Time.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::ScriptRunner;

namespace {

struct WindowStartTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        GameRuntime::SetSceneRegistrar([] {
            game::RegisterAllScenes();
            if (!SceneManager::HasScene("Menu")) SceneManager::Register("Menu", [](Scene&) {});
        });
        Log::Clear();
    }
    void TearDown() override {
        GameRuntime::SetSceneRegistrar(nullptr);
        unsetenv("SDL_VIDEODRIVER");
    }
};

// A real SIGTERM to a windowed run: SDL turns it into a quit request, and the script ends on it.
TEST_F(WindowStartTest, SigtermEndsAWindowedScript) {
    Harness game({.headless = false});
    game.Start("Init");
    if (!render::Window::IsOpen()) GTEST_SKIP() << "no window on SDL's dummy video driver";
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (now.sa_handler == SIG_DFL) GTEST_SKIP() << "SDL set no handler for SIGTERM";
    std::raise(SIGTERM);
    std::ostringstream out, err;
    std::istringstream in("wait 100\nscene\n");
    EXPECT_EQ(ScriptRunner(game, out, err).Run(in), ScriptRunner::kQuitStatus);
    EXPECT_NE(err.str().find("line 1"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_LT(Time::unscaledTime(), 1.0);
}

// The same signal to a plain windowed game ends its real-time loop with status 0.
TEST_F(WindowStartTest, SigtermEndsTheWindowedGamesLoop) {
    Harness game({.headless = false});
    game.Start("Init");
    if (!render::Window::IsOpen()) GTEST_SKIP() << "no window on SDL's dummy video driver";
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (now.sa_handler == SIG_DFL) GTEST_SKIP() << "SDL set no handler for SIGTERM";
    std::raise(SIGTERM);
    EXPECT_EQ(game.Runtime().RunInteractive(), 0);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowStartTest, AWindowWithoutAcceleratedDrawingFallsBackToSoftwareAndSaysSoOnce) {
    Harness game({.headless = false});
    game.Start("Init");
    if (!render::Window::IsOpen()) GTEST_SKIP() << "no window on SDL's dummy video driver";
    game.RunFrames(30);
    EXPECT_FALSE(render::Window::accelerated());
    int said = 0;
    for (const auto& line : Log::Lines()) said += line.find("renderer") != std::string::npos;
    EXPECT_EQ(said, 1);
    std::string all;
    for (const auto& line : Log::Lines()) all += line + "\n";
    EXPECT_NE(all.find("software renderer"), std::string::npos) << all;
}

}  // namespace
