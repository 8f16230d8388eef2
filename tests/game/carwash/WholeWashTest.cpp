// A whole wash from the truck driving in to the end buttons, driven by the automation script:
// "press Tool", "drag Tool" over each tool's targets in turn, "release Tool".
#include "WashFixture.h"

#include <gmock/gmock.h>

#include "platform/testing/LayoutCheck.h"

#include "platform/audio/AudioSource.h"
#include "platform/store/SettingsStore.h"

using namespace washtest;

namespace {

TEST_F(WashTest, WholeWashByScriptReachesTheEndButtons) {
    Open();
    ASSERT_TRUE(ToolReady(0));
    EXPECT_GE(M().MainTruck->transform().localPosition().x, 0) << "the truck has driven in";
    for (int tool = 0; tool < game::CarWashManager::kTools; ++tool) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        ASSERT_TRUE(ToolReady(tool));
        EXPECT_EQ(M().myStarRating, 0);
        if (tool == game::CarWashManager::kBrush) {
            // Five timed stars at the end of the sweep, and the next tool.
            ASSERT_TRUE(game->RunUntil([&] { return M().myStarRating == 4; }, 15));
            EXPECT_FLOAT_EQ(M().starAudio->pitch, 1.375f);
            game->RunSeconds(0.3);
            EXPECT_EQ(M().myStarRating, 5);
            EXPECT_FLOAT_EQ(M().starAudio->pitch, 1.5f);
            continue;
        }
        // Five stars from the tool's own targets, the fifth with the last of them.
        const auto targets = TargetsOf(tool);
        Line("press Tool");
        for (size_t i = 0; i < targets.size(); ++i) {
            // One star per target but for the wheels (half clean, clean, and a bonus with the
            // fourth) and the soap, whose bubbles fill on after the touch and are counted below.
            if (i + 1 == targets.size() && tool != 3) {
                EXPECT_EQ(M().myStarRating, tool == 7 ? 2 : 4) << "before " << targets[i];
            }
            Over(targets[i]);
            Line("wait " + std::to_string(HoldFor(tool)));
            if (tool == 0 && i == 0) {
                EXPECT_FLOAT_EQ(M().starAudio->pitch, 1.0f) << "the first star";
            }
        }
        if (tool == 3) {
            ASSERT_TRUE(game->RunUntil([&] { return M().carWashTool3->myCount == 10; }, 1.2));
            EXPECT_EQ(M().myStarRating, 5) << "one star for every second bubble";
        }
        Line("release Tool");
        if (tool != 3) {
            EXPECT_EQ(M().myStarRating, 5);
        }
        EXPECT_FLOAT_EQ(M().starAudio->pitch, 1.5f) << "the fifth star";
    }
    // The truck is clean: no leaves, stains, mud, foam or wax left, and every spot sparkles.
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(game->Get("Branch" + std::to_string(k)).activeInHierarchy());
        for (const char* p : {"Stain", "Dirt", "Wax"}) EXPECT_NEAR(Alpha(p + std::to_string(k)), 0, 0.5) << p << k;
    }
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(Alpha("Bubbles" + std::to_string(k)), 0, 0.5);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(Alpha("DirtWheel" + std::to_string(k)), 0, 0.5);

    // The celebration, then the end buttons in place of the back button.
    EXPECT_FALSE(M().AllowMove);
    ASSERT_TRUE(game->RunUntil([&] { return M().EndGroup->activeInHierarchy(); }, 4.5));
    EXPECT_FALSE(M().butback->activeInHierarchy());
    EXPECT_EQ(M().Truck->currentState(), "Truck" + std::to_string(M().TruckID) + "Win");
    Line("tap PlayAgain");
    Line("wait 0.3");
    Line("expect-scene LoadGame");
    EXPECT_EQ(game->Store().GetString("SceneName", ""), "CarWash");
}

}  // namespace

namespace {

// The tray, the stars and the buttons fit every phone shape, while washing and at the end.
TEST(WashLayout, FitsEveryPhoneShape) {
    using namespace platform::testing;
    const LayoutCheck kBoxes{{"ToolTray", "StarRating"}, {}};
    GameRuntime::SetSceneRegistrar(RegisterWashScenes);
    for (const ScreenShape& shape : kScreenShapes) {
        HarnessOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        Harness game(o);
        game.Start("CarWash");
        auto& m = *game.Get("CarWashManager").GetComponent<game::CarWashManager>();
        ASSERT_TRUE(game.RunUntil([&] { return m.AllowMove; }, 8)) << shape.name;
        EXPECT_THAT(LayoutFaults(kBoxes), ::testing::IsEmpty()) << shape.name << ", washing";
        // As at the end of a wash: the tray drops away, the end buttons come instead of the back button.
        m.Tools->Play("ToolsDrop");
        m.EndGroup->SetActive(true);
        m.butback->SetActive(false);
        game.RunSeconds(1);
        LayoutCheck end = kBoxes;
        end.skipParked = true;
        EXPECT_THAT(LayoutFaults(end), ::testing::IsEmpty()) << shape.name << ", end";
    }
    GameRuntime::SetSceneRegistrar(nullptr);
}

}  // namespace
