// The quest and event screens fit every phone: at 16:9, 20:9 and 4:3 no control leaves the
// visible screen and none overlap, in each state the screens go through.
#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "Scripts/EventManager.h"
#include "platform/testing/LayoutCheck.h"

using platform::testing::kScreenShapes;
using platform::testing::LayoutCheck;
using platform::testing::LayoutFaults;
using ::testing::IsEmpty;

namespace {

// For each screen shape the tests build the game at that size, bring a screen into one state and
// expect LayoutFaults to return nothing for the boxes named here. State comes from the store, so
// it is written before the screen opens.
const LayoutCheck kQuestBoxes{{"StarPlate", "QuestBanner", "QuestCard0", "QuestCard1", "QuestCard2"}, {}};
const LayoutCheck kEventBoxes{{"StarPlate", "EventWinsPlate", "EventTimerGroup", "TruckCooldown0", "TruckCooldown1",
                               "TruckCooldown2", "ChosenTruck"},
                              {}};

class QuestEventLayout : public ScreenFixture {};

TEST_F(QuestEventLayout, QuestCardsFitInEveryState) {
    for (const auto& shape : kScreenShapes) {
        // The records hold three quest kinds, their progress and their claim states: running,
        // finished and collected. The middle one is saved unclaimed, but its progress of 5, 1 and
        // 50 meets the goals, so entry makes it collectable.
        for (const char* record : {"0,3,11,1,0,0,0,0,0", "0,3,11,5,1,50,0,0,0", "0,3,11,5,1,50,2,2,2"}) {
            Make("2026/06/15 10:00:00", shape.width, shape.height);
            Store().SetString("QuestType", record);
            // The date matches the clock's day, otherwise the quests would rotate and replace the
            // record under test.
            Store().SetString("QuestDate", "2026/06/15 00:00:00");
            Open("Quests");
            EXPECT_THAT(LayoutFaults(kQuestBoxes), IsEmpty()) << shape.name << " " << record;
        }
    }
}

TEST_F(QuestEventLayout, EventScreenFitsRacingCoolingAndDone) {
    for (const auto& shape : kScreenShapes) {
        Make("2026/08/18 10:00:00", shape.width, shape.height);
        Open("Event");
        EXPECT_THAT(LayoutFaults(kEventBoxes), IsEmpty()) << shape.name << ", racing";

        // All three cooling, with the advert race on offer.
        Make("2026/08/18 10:00:00", shape.width, shape.height);
        OpenAfterStartUp("Event", [&] {
            for (const char* k : {"EventCarTimer1", "EventCarTimer2", "EventCarTimer3"})
                Store().SetString(k, "2026/08/18 12:00:00");
        });
        // Without this, the check below could pass on a screen that never reached the cooling
        // state.
        ASSERT_TRUE(Shown("RaceAfterAd")) << shape.name;
        EXPECT_THAT(LayoutFaults(kEventBoxes), IsEmpty()) << shape.name << ", cooling";

        Make("2026/08/18 10:00:00", shape.width, shape.height);
        Store().SetInt("EventWins", 50);
        Open("Event");
        // Fifty wins close the racing panel and show the cup, so this state has its own list.
        EXPECT_THAT(LayoutFaults({{"StarPlate", "EventWinsPlate", "EventOverCup"}, {}}), IsEmpty()) << shape.name << ", done";
    }
}

}  // namespace
