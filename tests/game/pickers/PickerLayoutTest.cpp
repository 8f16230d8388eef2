// The four pickers fit every phone: at 16:9, 20:9 and 4:3 no control leaves the visible screen
// and no two overlap, browsing and in each screen's other moments.
#include <gmock/gmock.h>

#include "platform/testing/LayoutCheck.h"
#include "tests/game/pickers/PickerFixture.h"

using namespace platform;
using namespace platform::testing;
using ::testing::IsEmpty;

namespace {

struct Moment {
    const char* scene;
    const char* step;  // a control to tap first, or none
    double wait;
    LayoutCheck check;
};

TEST(PickerLayout, EveryPickerFitsEveryShape) {
    const Moment moments[] = {
        // The banner advert, where a screen shows one, covers the middle of the top edge.
        {"SelectLevel", nullptr, 0.5, {{"StarPlate", "AdBanner"}, {}}},
        {"Wheels", nullptr, 0.5, {{"StarPlate", "MainTruck", "AdBanner"}, {"Wheel*", "Antenna*"}}},
        {"Garage", nullptr, 0.5, {{"StarPlate", "MainTruck", "AdBanner"}, {}}},
        {"Garage", "Slot7", 0.2, {{"StarPlate", "MainTruck", "PricePanel", "AdBanner"}, {}}},
        {"SelectTruck", nullptr, 0.5, {{"StarPlate", "AdBanner"}, {}, true}},
        {"SelectTruck", "Slot1", 3.0, {{"StarPlate", "MainTruck", "LoadBar", "AdBanner"}, {}}},
    };
    for (const ScreenShape& shape : kScreenShapes) {
        for (const Moment& m : moments) {
            HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            GameRuntime::SetSceneRegistrar(pickers::RegisterScenes);
            ads::Reset();
            Harness game(o);
            // From the start-up screen, so the advert manager (and its banner) comes along.
            game.Start("Init");
            game.RunFrames(3);
            game.Store().SetString("CarString", "1,1,1,1,1");
            SceneManager::LoadScene(m.scene);
            ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == m.scene; }, 1)) << m.scene;
            game.RunSeconds(0.2);
            if (m.step) game.Tap(m.step);
            game.RunSeconds(m.wait);
            EXPECT_THAT(LayoutFaults(m.check), IsEmpty()) << shape.name << " " << m.scene << " " << (m.step ? m.step : "");
            GameRuntime::SetSceneRegistrar(nullptr);
            ads::Reset();
        }
    }
}

}  // namespace
