/*
 * Checks lists kept as comma-separated text: splitting, joining, changing one entry, reading an
 * entry as a number and building a list by repetition. Most tests walk a table of cases and print
 * the failing input. The last one chains reading and writing the way a caller updates saved
 * counters.
 */
#include "platform/store/FlagList.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(FlagList, SplitKeepsEmptyFields) {
    struct Case {
        std::string list;
        std::vector<std::string> entries;
    };
    // A list always has one entry more than it has commas, so the empty text is one empty entry,
    // not none.
    const Case cases[] = {
        {"", {""}},
        {"1", {"1"}},
        {"1,0,0", {"1", "0", "0"}},
        {",", {"", ""}},
        {"1,,3", {"1", "", "3"}},
        {"1,0,", {"1", "0", ""}},
        {"-1,2,10,0,0,0,0,0,0", {"-1", "2", "10", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitList(c.list), c.entries) << '"' << c.list << '"';
        EXPECT_EQ(JoinList(SplitList(c.list)), c.list) << "split then join must give the text back";
    }
}

TEST(FlagList, JoinHasNoTrailingComma) {
    // No entries and one empty entry both join to the empty text, so only text to entries and back
    // is a lossless round trip.
    EXPECT_EQ(JoinList({}), "");
    EXPECT_EQ(JoinList({"1"}), "1");
    EXPECT_EQ(JoinList({"1", "0", "0"}), "1,0,0");
}

TEST(FlagList, SetEntryChangesOneEntryAndKeepsTheCount) {
    struct Case {
        std::string list;
        size_t index;
        std::string value;
        std::string result;
    };
    // Setting entry 0 of the empty text works because that text already counts as one empty entry.
    const Case cases[] = {
        {"0,0,0", 0, "1", "1,0,0"},
        {"0,0,0", 2, "1", "0,0,1"},
        {"0,0,0", 3, "1", "0,0,0"},  // past the end: unchanged, never grown
        {"0,0,0", 100, "1", "0,0,0"},
        {"", 0, "1", "1"},
        {"1,,3", 1, "2", "1,2,3"},
        {"3,2", 1, "10", "3,10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetListEntry(c.list, c.index, c.value), c.result)
            << '"' << c.list << "\" [" << c.index << "] = " << c.value;
}

// The one reader every screen uses: spaces and a sign are read as a number would be, values past
// the int range stay at its edge, anything else is 0.
TEST(FlagList, EntryIntReadsBadEntriesAsZero) {
    struct Case {
        std::string list;
        size_t index;
        int value;
    };
    // The whole entry must be a number: "3x" and "3 4" give 0, not 3. The lowest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"7,3,2,1", 0, 7}, {"7,3,2,1", 3, 1}, {"-1,2", 0, -1}, {"7,3", 2, 0},     {"", 0, 0},
        {"1,,3", 1, 0},    {"abc", 0, 0},     {"3x", 0, 0},    {" 3", 0, 3},      {"99999999999", 0, 2147483647},
        {"+3", 0, 3},      {"4", 0, 4},       {"0,1", 1, 1},   {"2147483647", 0, 2147483647},
        {" 7,+8,9,10", 1, 8}, {"-99999999999", 0, -2147483647 - 1}, {"+", 0, 0}, {"- 3", 0, 0}, {"3 4", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListEntryInt(c.list, c.index), c.value) << '"' << c.list << "\" [" << c.index << "]";
}

// The count is for the repeats only and the first text may itself be a list: 5 entries plus 59
// repeats make 64.
TEST(FlagList, RepeatBuildsTheFirstRunLists) {
    const std::string antennas = RepeatList("1", 63, "0");
    const std::string wheels = RepeatList("1,1,1,1,1", 59, "0");
    const std::string levels = RepeatList("0", 71, "0");
    EXPECT_EQ(SplitList(antennas).size(), 64u);
    EXPECT_EQ(SplitList(wheels).size(), 64u);
    EXPECT_EQ(SplitList(levels).size(), 72u);
    EXPECT_EQ(antennas.substr(0, 6), "1,0,0,");
    EXPECT_EQ(wheels.substr(0, 12), "1,1,1,1,1,0,");
    EXPECT_NE(antennas.back(), ',');
    EXPECT_EQ(RepeatList("1", 0, "0"), "1");
    EXPECT_EQ(RepeatList("a", 2, "b"), "a,b,b");
}

// The results screen's update of "RaceStats" after a second place: one more race, one more
// second place, written back as exactly four entries.
TEST(FlagList, RaceStatsAfterASecondPlace) {
    std::string stats = "7,3,2,1";
    // SetListEntry returns the new list, so each step stores it back before the next one reads.
    // Entry 0 goes from 7 to 8, then entry 2 from 2 to 3.
    stats = SetListEntry(stats, 0, std::to_string(ListEntryInt(stats, 0) + 1));
    stats = SetListEntry(stats, 2, std::to_string(ListEntryInt(stats, 2) + 1));
    EXPECT_EQ(stats, "8,3,3,1");
}

}  // namespace
