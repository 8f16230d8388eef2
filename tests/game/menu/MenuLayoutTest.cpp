// The menu and each of its windows fit every phone shape: nothing off the visible screen, no two
// controls on top of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/SceneList.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"
#include "platform/testing/LayoutCheck.h"

using namespace platform;
using namespace platform::testing;

namespace {

// The menu's own controls, which lie under the shade of an open window.
const std::vector<std::string> kMenuControls = {"Play", "Garage", "MiniGames", "Quests", "Stats",
                                                "Settings", "Rate", "Share", "Social", "More",
                                                "StarShop", "EventButton", "EventSoonButton"};

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += f + "\n";
    return out;
}

TEST(MenuLayout, TheMenuAndEveryWindowFitEveryShape) {
    const char* windows[] = {"SettingsWindow", "MoreWindow", "StarWindow", "LeaveDialog"};
    for (const ScreenShape& shape : kScreenShapes)
        for (const char* at : {"2026/08/15 12:00:01", "2026/08/17 12:00:00", "2026/06/15 10:00:00"}) {
            SCOPED_TRACE(std::string(shape.name) + " at " + at);
            HarnessOptions o;
            o.screenWidth = shape.width;
            o.screenHeight = shape.height;
            o.clock = at;
            Harness game(o);
            game.Start("Menu");
            game.RunSeconds(0.5);
            const auto menu = LayoutFaults({{"TitlePlate", "EventPlate", "ParentCorner"}, {}});
            EXPECT_TRUE(menu.empty()) << Lines(menu);
            for (const char* w : windows) {
                SCOPED_TRACE(w);
                game.Get(w).SetActive(true);
                game.RunFrames(1);
                const auto faults = LayoutFaults({{}, kMenuControls});
                EXPECT_TRUE(faults.empty()) << Lines(faults);
                game.Get(w).SetActive(false);
            }
        }
}

}  // namespace
