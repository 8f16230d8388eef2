// What counts as sound saved progress: a first launch is, and each odd value is named.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/SavedProgressCheck.h"
#include "platform/store/FlagList.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

using namespace platform;

namespace {

// Both tests pass a store to SavedProgressProblems and read the list of texts it returns, where an
// empty list means sound. One takes the store of a game that has run 3.5 seconds from "Init", so
// whatever start-up saved is judged as well. The other puts a single value into a fresh store for
// each row, so a problem can't be left over from the row before.
TEST(SavedProgressCheck, AFirstLaunchIsSound) {
    platform::testing::Harness game;
    game.Start("Init");
    game.RunSeconds(3.5);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(game::SavedProgressProblems(game.Store()).empty()) << game::SavedProgressProblems(game.Store()).front();
}

TEST(SavedProgressCheck, NamesEachOddValue) {
    struct Case {
        const char* key;
        const char* type;
        std::string value;
        bool sound;
    };
    // Most rows sit on either side of a limit: LevelID 53 passes and 54 fails. LevelString turns
    // the other way, with 71 repeats sound and 70 too few.
    const Case cases[] = {
        {"Stars", "int", "0", true},
        {"Stars", "int", "2147483647", true},
        {"Stars", "int", "-1", false},
        {"Stars", "text", "12", false},
        {"Coins", "int", "-2147483648", false},
        {"MazeBalls", "int", "-1", false},
        {"TruckID", "int", "9", true},
        {"TruckID", "int", "10", false},
        {"WheelID", "int", "64", false},
        {"AntenaID", "int", "-1", false},
        {"LevelID", "int", "53", true},
        {"LevelID", "int", "54", false},
        {"EventCar", "int", "-1", true},
        {"EventCar", "int", "-2", false},
        {"CarString", "text", RepeatList("1", 9, "0"), true},
        {"CarString", "text", RepeatList("1", 10, "0"), false},
        {"WheelString", "text", RepeatList("1", 62, "0"), false},
        {"AntenaString", "text", RepeatList("1", 63, "0") + ",", false},
        {"LevelString", "text", RepeatList("0", 71, "0"), true},
        {"LevelString", "text", RepeatList("0", 70, "0"), false},
        {"RaceStats", "text", "7,3,2,1", true},
        {"RaceStats", "text", "7,3,2", false},
        {"RaceStats", "text", "7,-3,2,1", false},
        {"QuestType", "text", "0,3,11,0,0,0,0,0,0", true},
        {"QuestType", "text", "0,3,11,0,0,0,0,0", false},
        {"QuestType", "text", "0,3,x,0,0,0,0,0,0", false},
    };
    for (const Case& c : cases) {
        auto store = SettingsStore::OpenUnsaved();
        ASSERT_NE(store, nullptr);
        const std::string t = c.type;
        // The stored type is itself under test: "12" saved as text under "Stars" is a problem,
        // whatever its number.
        if (t == "int") {
            store->SetInt(c.key, std::stoi(c.value));
        } else {
            store->SetString(c.key, c.value);
        }
        // The 10 sets the limit for the truck rows: TruckID 9 is sound and 10 is not.
        auto problems = game::SavedProgressProblems(*store, 10);
        EXPECT_EQ(problems.empty(), c.sound) << c.key << " = " << c.value;
        if (!problems.empty()) {
            EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
