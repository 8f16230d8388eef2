// The mini-game hub, driven like a child would: big buttons, the first tap wins, the truck button
// asks for the level selection, and a game that is not built yet is greyed and harmless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scenes/MiniScene.h"
#include "Scripts/HubButton.h"
#include "Scripts/MiniManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/ui/Image.h"

using namespace platform;
using platform::testing::Harness;

namespace {

// Scene names, which are also the button names except for SelectTruck, whose button is called
// Trucks.
const std::vector<std::string> kTargets = {"CarWash",   "MiniBalloon", "MiniMaze", "MiniClawMachine", "MiniCards",
                                           "MiniJigsaw", "MiniRPS",    "Menu",     "SelectTruck"};

// The scenes the hub's buttons open are stand-ins, except those a test leaves out of the build.
std::set<std::string> gLeftOut;

void RegisterHub() {
    game::RegisterMiniScene();
    for (const std::string& t : kTargets)
        if (!gLeftOut.count(t)) SceneManager::Register(t, [t](Scene& s) { s.CreateObject(t + "Stand"); });
}

class MiniHubTest : public ::testing::Test {
protected:
    void Open(std::set<std::string> leftOut = {}) {
        // The order matters: RegisterHub reads gLeftOut, so it is filled before the new Harness
        // starts, and the old Harness is destroyed before the next is built so that two never
        // exist together. Tests may call Open again for a fresh run.
        gLeftOut = std::move(leftOut);
        game.reset();
        GameRuntime::SetSceneRegistrar(RegisterHub);
        game = std::make_unique<Harness>();
        game->Start("Mini");
        game->RunFrames(2);
    }
    void TearDown() override {
        // The run ends before the registrar it was started with is taken away.
        game.reset();
        GameRuntime::SetSceneRegistrar(nullptr);
    }
    bool Greyed(const std::string& button) {
        return !game->Get(button).GetComponent<game::HubButton>()->available();
    }
    std::unique_ptr<Harness> game;
};

TEST_F(MiniHubTest, EveryButtonOpensItsSceneAndOnlyTheTruckButtonResetsNextLevel) {
    struct Case {
        std::string button, scene;
    };
    // Trucks is listed by hand because its button and scene names differ. The loop adds the seven
    // mini-games, whose names are the same.
    std::vector<Case> cases = {{"Trucks", "SelectTruck"}, {"Menu", "Menu"}};
    for (const std::string& t : kTargets)
        if (t != "Menu" && t != "SelectTruck") cases.push_back({t, t});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Open();
        // Starts at 1 so that the truck button's reset to 0 can be told from a value left alone.
        game->Store().SetInt("NextLevel", 1);
        EXPECT_FALSE(Greyed(c.button));
        game->Tap(c.button);
        game->RunSeconds(0.1);
        EXPECT_EQ(game->Scene(), "Mini") << "the tap sound plays out for 0.2 s first";
        // 0.1 s has passed already, so another 0.3 s covers the rest of the 0.2 s wait with some
        // room.
        ASSERT_TRUE(game->RunUntil([&] { return game->Scene() == c.scene; }, 0.3));
        EXPECT_EQ(game->Store().GetInt("NextLevel", -1), c.scene == "SelectTruck" ? 0 : 1);
    }
}

TEST_F(MiniHubTest, TwoQuickTapsOpenOnlyTheFirstTarget) {
    // Run both ways round: with Trucks second its reset of NextLevel must not happen, and with
    // Trucks first it must survive the later tap.
    for (auto [first, second] : {std::pair{"MiniJigsaw", "Trucks"}, std::pair{"Trucks", "CarWash"}}) {
        SCOPED_TRACE(first);
        Open();
        game->Store().SetInt("NextLevel", 1);
        game->Tap(first);
        game->Tap(second);
        // The back key is a third request within the same wait and has to be ignored like the
        // second tap.
        game->Back();
        ASSERT_TRUE(game->RunUntil([&] { return game->Scene() != "Mini"; }, 1));
        // The names are C strings, so one is made a std::string to compare the text and not the
        // pointers.
        EXPECT_EQ(game->Scene(), std::string(first) == "Trucks" ? "SelectTruck" : first);
        EXPECT_EQ(game->Store().GetInt("NextLevel", -1), std::string(first) == "Trucks" ? 0 : 1);
    }
}

TEST_F(MiniHubTest, BackKeyGoesToTheMenu) {
    Open();
    game->Back();
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "Menu"; }, 0.5));
}

TEST_F(MiniHubTest, GameNotInTheBuildIsGreyedSaysSoOnceAndLeavesTheHubUsable) {
    Open({"MiniRPS", "MiniMaze"});
    // Cleared once the hub is open, so the count below covers only what the taps write.
    Log::Clear();
    EXPECT_TRUE(Greyed("MiniRPS"));
    EXPECT_TRUE(Greyed("MiniMaze"));
    EXPECT_FALSE(Greyed("MiniJigsaw"));
    auto* tile = game->Get("MiniRPS").GetComponent<Image>();
    EXPECT_LT(tile->color.r, 0.8f) << "greyed, not in its colours";
    EXPECT_FLOAT_EQ(game->Get("MiniJigsaw").GetComponent<Image>()->color.r, 1.0f);

    // Three taps on the greyed game may write one line between them and must not leave the hub.
    for (int i = 0; i < 3; ++i) game->Tap("MiniRPS");
    game->RunSeconds(0.5);
    EXPECT_EQ(game->Scene(), "Mini");
    // The name is looked for with its quotes, so a line that mentions it in another form is not
    // counted.
    auto says = std::count_if(Log::Lines().begin(), Log::Lines().end(),
                              [](const std::string& l) { return l.find("\"MiniRPS\"") != std::string::npos; });
    EXPECT_EQ(says, 1);

    // A refused tap must not use up the hub's first-tap-wins guard, or no other button would work
    // afterwards.
    game->Tap("MiniJigsaw");
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "MiniJigsaw"; }, 0.5)) << "the guard stayed open";
}

TEST_F(MiniHubTest, AGameLightsUpOnceItsSceneIsRegistered) {
    Open({"MiniRPS"});
    EXPECT_TRUE(Greyed("MiniRPS"));
    SceneManager::Register("MiniRPS", [](Scene& s) { s.CreateObject("RPSStand"); });
    // The hub is loaded again after the registration, and the button is then expected to be
    // available without a new run.
    SceneManager::LoadScene("Mini");
    game->RunFrames(3);
    EXPECT_FALSE(Greyed("MiniRPS"));
    game->Tap("MiniRPS");
    EXPECT_TRUE(game->RunUntil([&] { return game->Scene() == "MiniRPS"; }, 0.5));
}

}  // namespace

namespace {

TEST(MiniHubLayout, FitsEveryPhoneShape) {
    for (const platform::testing::ScreenShape& shape : platform::testing::kScreenShapes) {
        // The screen size is handed over when the Harness is built, so each shape needs a run of
        // its own.
        platform::testing::HarnessOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        Harness game(o);
        game.Start("Mini");
        // Half a second passes before measuring, so the layout is checked on a running screen and
        // not on its first frame.
        game.RunSeconds(0.5);
        EXPECT_THAT(platform::testing::LayoutFaults(), ::testing::IsEmpty()) << shape.name;
    }
}

}  // namespace
