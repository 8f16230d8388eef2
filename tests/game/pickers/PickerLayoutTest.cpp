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
        {"SelectLevel", nullptr, 0.5, {{"StarPlate"}, {}}},
        {"Wheels", nullptr, 0.5, {{"StarPlate", "MainTruck"}, {"Wheel*", "Antenna*"}}},
        {"Garage", nullptr, 0.5, {{"StarPlate", "MainTruck"}, {}}},
        {"Garage", "Slot7", 0.2, {{"StarPlate", "MainTruck", "PricePanel"}, {}}},
        {"SelectTruck", nullptr, 0.5, {{"StarPlate"}, {}, true}},
        {"SelectTruck", "Slot1", 3.0, {{"StarPlate", "MainTruck", "LoadBar"}, {}}},
    };
    for (const ScreenShape& shape : kScreenShapes) {
        for (const Moment& m : moments) {
            HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            GameRuntime::SetSceneRegistrar(pickers::RegisterScenes);
            Harness game(o);
            game.Store().SetString("CarString", "1,1,1,1,1");
            game.Start(m.scene);
            game.RunSeconds(0.2);
            if (m.step) game.Tap(m.step);
            game.RunSeconds(m.wait);
            EXPECT_THAT(LayoutFaults(m.check), IsEmpty()) << shape.name << " " << m.scene << " " << (m.step ? m.step : "");
            GameRuntime::SetSceneRegistrar(nullptr);
        }
    }
}

}  // namespace
