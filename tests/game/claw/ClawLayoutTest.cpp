// Both claw screens fit every phone: no control leaves the visible screen and none overlaps
// another, while playing and on the finish panel.
#include <gmock/gmock.h>

#include "ClawFixture.h"
#include "platform/testing/LayoutCheck.h"

using namespace platform;
using namespace platform::testing;
using ::testing::IsEmpty;

namespace {

// Each shape and scene pair gets its own game, because the screen size is fixed through the
// options when the harness is built. The same boxes are checked before the grab and after the
// result is presented.
TEST(ClawLayout, BothMachinesFitEveryScreenShape) {
    GameRuntime::SetSceneRegistrar(clawtest::RegisterScenes);
    for (const ScreenShape& shape : kScreenShapes)
        for (const char* scene : {"MiniClawMachine", "PrizeClaw"}) {
            SCOPED_TRACE(std::string(shape.name) + " " + scene);
            HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            Harness game(o);
            game.Start(scene);
            game.RunSeconds(2.1);
            const LayoutCheck check{{"CoinPlate"}, {}};
            EXPECT_THAT(LayoutFaults(check), IsEmpty()) << "playing";
            // The two scenes name their controller object differently, but both carry a
            // ClawMachine. Building a std::string makes this compare the text, not the pointers.
            auto& m = *game.Find(scene == std::string("PrizeClaw") ? "ClawGameManager" : "ClawManager")
                           ->GetComponent<game::ClawMachine>();
            // The claw is not steered first, since only the finished screen matters here.
            game.Tap("Grab");
            ASSERT_TRUE(game.RunUntil([&] { return m.presented(); }, 20));
            EXPECT_THAT(LayoutFaults(check), IsEmpty()) << "finished";
        }
    GameRuntime::SetSceneRegistrar(nullptr);
}

}  // namespace
