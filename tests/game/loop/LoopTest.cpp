// One whole turn of the game, as a child plays it: a race with gas held, the results, the bonus
// round with some balloons popped, then on to the next race.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "Scenes/SceneList.h"
#include "Scripts/BalloonPop.h"
#include "platform/core/MainLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/testing/UiProbe.h"

using namespace platform;
using platform::testing::Harness;
using platform::testing::ScriptRunner;

namespace {

void RegisterWithCarPicker() {
    game::RegisterAllScenes();
    // The truck picker is a later screen; here it only has to be reached.
    if (!SceneManager::HasScene("SelectTruck")) SceneManager::Register("SelectTruck", [](Scene&) {});
}

struct LoopTest : ::testing::Test {
    void SetUp() override { GameRuntime::SetSceneRegistrar(RegisterWithCarPicker); }
    void TearDown() override { GameRuntime::SetSceneRegistrar(nullptr); }
};

int RunScript(Harness& game, const std::string& script, std::string* out = nullptr) {
    std::ostringstream o, e;
    std::istringstream in(script);
    int status = ScriptRunner(game, o, e).Run(in);
    if (out) *out = o.str();
    EXPECT_EQ(e.str(), "");
    return status;
}

TEST_F(LoopTest, RaceResultsBonusRoundAndOnToTheNextRace) {
    Harness game({.seed = 7});
    game.Start("Init");
    ASSERT_EQ(RunScript(game, "wait 3.2\nset LevelID int 0\n"), 0);
    game.Start("Game");
    // Gas held from the countdown on; the results take the truck to the bonus round.
    ASSERT_EQ(RunScript(game, "press Gas\nwait 60\nexpect-scene Game\n"), 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "Balloon"; }, 90));
    game.RunFrames(2);
    const int raceStars = game.Store().GetInt("Stars", -1);
    EXPECT_GT(raceStars, 0) << "a track has stars along the way";

    // Pop every balloon a finger can reach as they rise.
    auto* pop = GameObject::Find("BalloonPop") ? GameObject::Find("BalloonPop")->GetComponent<game::BalloonPop>()
                                               : nullptr;
    ASSERT_NE(pop, nullptr);
    for (int t = 0; t < 60 * 30 && !pop->FinishBallon; ++t) {
        for (int i = 0; i < game::BalloonPop::kBalloons && pop->popcounter < 4; ++i) {
            GameObject* b = game.Find("Balloon" + std::to_string(i));
            if (!b || !platform::testing::IsInteractable(*b)) continue;
            auto p = platform::testing::ScreenPointOf(*b);
            if (!p || p->y < 100 || p->y > Screen::height() - 100 || p->x < 100 || p->x > Screen::width() - 100)
                continue;
            game.Tap(b->name());
        }
        game.RunFrames(1);
    }
    const int popped = pop->popcounter;
    EXPECT_GE(popped, 1);
    // The final buttons slide in once the last balloon has gone.
    auto onScreen = [&](const char* name) {
        GameObject* g = game.Find(name);
        if (!g || !platform::testing::IsInteractable(*g)) return false;
        auto p = platform::testing::ScreenPointOf(*g);
        return p && p->x > 0 && p->y > 0 && p->x < Screen::width() && p->y < Screen::height();
    };
    ASSERT_TRUE(game.RunUntil([&] { return onScreen("NextRace"); }, 40));
    game.RunSeconds(1);
    ASSERT_EQ(RunScript(game, "tap NextRace\nwait 1\n"), 0);
    EXPECT_EQ(game.Scene(), "SelectTruck");
    EXPECT_EQ(game.Store().GetInt("Stars", -1), raceStars + 3 * popped);
    EXPECT_EQ(game.Store().GetInt("NextLevel", -1), 1);
}

}  // namespace
