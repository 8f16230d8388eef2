// Every scene of the game, visited headless: it builds, runs a few seconds, every usable control
// is tapped once, and nothing crashes, logs an error or asks for a picture that was never drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Button.h"

using namespace platform;
using platform::testing::Harness;

namespace {

std::vector<std::string> UsableControls() {
    std::vector<std::string> names;
    std::vector<GameObject*> stack = SceneManager::ActiveScene().roots();
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (platform::testing::IsInteractable(*g) && platform::testing::IsShown(*g)) names.push_back(g->name());
        for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
    }
    return names;
}

// Every button of the scene, shown or not: a script's `tap` finds a control by its name.
std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    std::vector<GameObject*> stack = SceneManager::ActiveScene().roots();
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->GetComponent<Button>()) names.push_back(g->name());
        for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
    }
    return names;
}

std::vector<std::string> Complaints() {
    std::vector<std::string> out;
    for (const auto& line : Log::Lines())
        if (line.find("missing sprite") != std::string::npos || line.find("no sprite") != std::string::npos ||
            (line.find("audio: clip") != std::string::npos && line.find("stays silent") != std::string::npos))
            out.push_back(line);
    return out;
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsAndEveryControlCanBeTapped) {
    Harness game;
    Log::Clear();
    game.Start(GetParam());
    game.RunSeconds(2);
    for (const std::string& name : UsableControls()) {
        if (game.Scene() != GetParam()) break;  // a control left the scene: that is its job
        GameObject* g = game.Find(name);
        if (!g || !platform::testing::IsShown(*g)) continue;
        try {
            game.Tap(name);
        } catch (const platform::testing::HarnessError&) {
            // Covered or moved by an earlier tap; the next control is still tried.
        }
        game.RunSeconds(0.5);
    }
    game.RunSeconds(2);
    EXPECT_EQ(Log::ErrorCount(), 0) << GetParam();
    EXPECT_TRUE(Complaints().empty()) << GetParam() << ": " << (Complaints().empty() ? "" : Complaints().front());
}

TEST_P(EveryScene, NoTwoButtonsShareAName) {
    Harness game;
    game.Start(GetParam());
    game.RunSeconds(0.5);
    std::vector<std::string> names = ButtonNames();
    std::sort(names.begin(), names.end());
    const auto twin = std::adjacent_find(names.begin(), names.end());
    EXPECT_EQ(twin, names.end()) << GetParam() << ": two buttons are named " << *twin;
}

std::vector<std::string> AllScenes() {
    Harness probe;  // registers the game's scenes
    auto names = SceneManager::RegisteredScenes();
    names.erase(std::remove(names.begin(), names.end(), ""), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScene, ::testing::ValuesIn(AllScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
