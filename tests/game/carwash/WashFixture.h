#pragma once
// The car wash headless, driven as a child drives it: a finger on the current tool ("Tool"),
// dragged so that the tool's trigger area lands on a named target, held there, then lifted.
// Every drag goes through the automation script's own commands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Carwash/Script/CarWashManager.h"
#include "Carwash/Script/CarWashTool0.h"
#include "Carwash/Script/CarWashTool1.h"
#include "Carwash/Script/CarWashTool2.h"
#include "Carwash/Script/CarWashTool3.h"
#include "Carwash/Script/CarWashTool4.h"
#include "Carwash/Script/CarWashTool5.h"
#include "Carwash/Script/CarWashTool6.h"
#include "Carwash/Script/CarWashTool7.h"
#include "Scenes/SceneList.h"
#include "platform/ads/DesktopAds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/Harness.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/testing/UiProbe.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace washtest {

using namespace platform;
using platform::testing::Harness;

inline void RegisterWashScenes() {
    game::RegisterAllScenes();
    // Screens of other areas that may not be in this build yet.
    for (const char* name : {"Menu", "SelectTruck"})
        if (!SceneManager::HasScene(name)) SceneManager::Register(name, [](Scene&) {});
}

// What a tool works on, in the order a child would take them.
inline std::vector<std::string> TargetsOf(int tool) {
    auto names = [](const char* prefix, int n) {
        std::vector<std::string> v;
        for (int k = 0; k < n; ++k) v.push_back(prefix + std::to_string(k));
        return v;
    };
    switch (tool) {
        case 0: return names("Branch", 5);
        case 1: return names("Stain", 5);
        case 2: return names("Dirt", 5);
        case 3: return names("Bubbles", 10);
        case 5:
        case 6: return names("Wax", 5);
        case 7: return names("DirtWheel", 2);
        default: return {};
    }
}

// Long enough for one target to finish under the tool: leaves 4 × 0.275 s, then the slowest fade.
inline double HoldFor(int tool) {
    const double kHold[8] = {1.35, 1.5, 1.4, 0.1, 0, 1.2, 1.2, 2.0};
    return kHold[tool];
}

class WashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads::Reset();
        GameRuntime::SetSceneRegistrar(RegisterWashScenes);
        game = std::make_unique<Harness>();
        out = std::make_unique<std::ostringstream>();
        err = std::make_unique<std::ostringstream>();
        script = std::make_unique<platform::testing::ScriptRunner>(*game, *out, *err);
    }
    void TearDown() override {
        script.reset();
        game.reset();
        GameRuntime::SetSceneRegistrar(nullptr);
        ads::Reset();
    }

    // Straight into the car wash, or through the start-up screen, which brings the advert manager.
    void Open(bool withAdverts = false) {
        if (withAdverts) {
            game->Start("Init");
            game->RunFrames(10);
            SceneManager::LoadScene("CarWash");
            ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == "CarWash"; }, 1));
        } else {
            game->Start("CarWash");
        }
        game->RunFrames(1);
    }
    game::CarWashManager& M() { return *game->Get("CarWashManager").GetComponent<game::CarWashManager>(); }
    Image& ImageOf(const std::string& name) { return *game->Get(name).GetComponent<Image>(); }
    float Alpha(const std::string& name) { return ImageOf(name).color.a * 255.f; }

    // Runs one automation line; a failing line fails the test with what the runner said.
    void Line(const std::string& line) {
        ASSERT_EQ(script->RunLine(line, ++lineNumber), 0) << line << ": " << err->str();
    }
    // Until tool `id` can be dragged (or, for the brush, has come in). A frame more, so that a lift
    // during the tool change has been seen: a finger down across it does not switch the new tool on.
    bool ToolReady(int id, double maxSeconds = 25) {
        const bool ready = game->RunUntil(
            [&] { return M().ObjMoveID == id && (M().AllowMove || id == game::CarWashManager::kBrush); }, maxSeconds);
        game->RunFrames(1);
        return ready;
    }
    // Where the current tool works, in screen pixels: its trigger area sits at the pivot of the
    // object that carries it (the blower's wind, or the tool itself).
    Vec2 WorkPoint() {
        GameObject& tool = game->Get("Tool");
        for (Transform* c : tool.transform().children())
            if (c->gameObject().GetComponent<Collider2D>()) return c->position().xy();
        return tool.transform().position().xy();
    }
    // Drags the held tool so that it works on `target`.
    void Over(const std::string& target, double seconds = 0.2) {
        Vec2 to = *platform::testing::ScreenPointOf(game->Get(target));
        Vec2 d = (to - WorkPoint()) * (1.f / platform::testing::CanvasToScreenScale());
        std::ostringstream l;
        l << "drag Tool " << d.x << " " << d.y << " " << seconds;
        Line(l.str());
    }
    // Every target of the current tool in turn, held until it is done; the finger is lifted at the end.
    void Wash(int tool) {
        Line("press Tool");
        for (const std::string& t : TargetsOf(tool)) {
            Over(t);
            Line("wait " + std::to_string(HoldFor(tool)));
        }
        if (tool == 3) Line("wait 1.2");  // the touched bubbles fill while the finger stays down
        Line("release Tool");
    }
    // Works through the tools before `id`.
    void WashUpTo(int id) {
        ASSERT_TRUE(ToolReady(0));
        for (int t = 0; t < id; ++t) {
            ASSERT_TRUE(ToolReady(t)) << "tool " << t;
            if (t != game::CarWashManager::kBrush) Wash(t);
        }
        ASSERT_TRUE(ToolReady(id)) << "tool " << id;
    }

    std::unique_ptr<Harness> game;
    std::unique_ptr<std::ostringstream> out, err;
    std::unique_ptr<platform::testing::ScriptRunner> script;
    int lineNumber = 0;
};

}  // namespace washtest
