/*
 * Pins down DateTime as a calendar value: its text form, its arithmetic and its order. Most tests
 * parse a start time, apply one operation and compare the printed result, so they lean on the
 * round trip between Parse and ToString that the first test proves. Milliseconds do not show in
 * the text and are checked through Millisecond(). No clock is read, so the results do not depend
 * on when the tests run.
 */
#include "platform/clock/DateTime.h"

#include <gtest/gtest.h>

using platform::DateTime;

namespace {

std::string Text(const DateTime& t) { return t.ToString(); }

TEST(DateTime, PrintsAndParsesTheStoredForm) {
    const char* texts[] = {
        "2024/11/22 12:00:00", "2026/08/16 12:00:00", "1970/01/01 00:00:00", "1969/12/31 23:59:59",
        "2024/02/29 23:59:59", "0001/01/01 00:00:00", "9999/12/31 23:59:59", "2000/02/29 07:08:09",
    };
    for (const char* t : texts) {
        auto parsed = DateTime::Parse(t);
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(parsed) << t;
        EXPECT_EQ(parsed->ToString(), t);
    }
    auto d = DateTime::Parse("2024/11/22 12:00:00");
    ASSERT_TRUE(d);
    // FromParts reaches the same value without the parser, so an error shared by Parse and
    // ToString would show.
    EXPECT_EQ(*d, DateTime::FromParts(2024, 11, 22, 12, 0, 0));
    EXPECT_EQ(d->Year(), 2024);
    EXPECT_EQ(d->Month(), 11);
    EXPECT_EQ(d->Day(), 22);
    EXPECT_EQ(d->Hour(), 12);
    EXPECT_EQ(d->Minute(), 0);
    EXPECT_EQ(d->Second(), 0);
}

TEST(DateTime, RejectsMalformedText) {
    // Several entries are exactly 19 characters long, such as "2024/1/22 12:00:000", so a length
    // check alone does not catch them. The signed ones, "-024" and "+1", would pass a number
    // parser that accepts a leading sign.
    const char* texts[] = {
        "",
        "garbage",
        "2024/11/22",              // date only
        "2024/11/22 12:00",        // no seconds
        "2024/11/22 12:00:00 ",    // trailing space
        " 2024/11/22 12:00:00",
        "2024-11-22 12:00:00",     // other separators
        "2024/11/22T12:00:00",
        "24/11/22 12:00:00",
        "2024/1/22 12:00:000",
        "2024/00/10 12:00:00",     // month 0
        "2024/13/10 12:00:00",     // month 13
        "2024/11/00 12:00:00",     // day 0
        "2024/11/31 12:00:00",     // November has 30 days
        "2023/02/29 12:00:00",     // not a leap year
        "1900/02/29 12:00:00",     // century, not a leap year
        "2024/11/22 24:00:00",
        "2024/11/22 12:60:00",
        "2024/11/22 12:00:60",
        "0000/01/01 00:00:00",
        "2024/11/2a 12:00:00",
        "-024/11/22 12:00:00",
        "2024/+1/22 12:00:00",
    };
    for (const char* t : texts) EXPECT_FALSE(DateTime::Parse(t)) << '"' << t << '"';
    EXPECT_FALSE(DateTime::Parse(std::string("2024/11/22\0012:00:00", 19)));
}

// The last case lies six hours before 1970, at -21,600 s. Dividing that by a day toward zero gives
// day 0, which is 1 January 1970, so the cut has to round down.
TEST(DateTime, DateCutsTheTimeOfDay) {
    auto t = DateTime::FromParts(2026, 8, 16, 23, 59, 59, 999);
    EXPECT_EQ(Text(t.Date()), "2026/08/16 00:00:00");
    EXPECT_EQ(t.Date().Millisecond(), 0);
    EXPECT_EQ(t.Date(), t.Date().Date());
    // Before 1970 the day still starts at midnight, not at the next one.
    EXPECT_EQ(Text(DateTime::FromParts(1969, 12, 31, 18, 0, 0).Date()), "1969/12/31 00:00:00");
}

TEST(DateTime, AddingCrossesMonthYearAndLeapDays) {
    struct Case {
        const char* from;
        double days;
        const char* to;
    };
    // Fractions of a day count as time: half a day from noon is midnight of the next date, and a
    // quarter back is 06:00. The 366 days from 1 January 2024 land on 1 January 2025 because 2024
    // has a leap day.
    const Case cases[] = {
        {"2024/01/31 10:00:00", 1, "2024/02/01 10:00:00"},
        {"2024/02/28 10:00:00", 1, "2024/02/29 10:00:00"},  // leap year
        {"2023/02/28 10:00:00", 1, "2023/03/01 10:00:00"},
        {"2100/02/28 10:00:00", 1, "2100/03/01 10:00:00"},  // century, no leap day
        {"2000/02/28 10:00:00", 1, "2000/02/29 10:00:00"},  // every 400 years there is one
        {"2024/12/31 23:00:00", 1, "2025/01/01 23:00:00"},
        {"2025/01/01 00:00:00", -1, "2024/12/31 00:00:00"},
        {"2024/03/01 00:00:00", -1, "2024/02/29 00:00:00"},
        {"2024/01/01 00:00:00", 366, "2025/01/01 00:00:00"},
        {"2024/11/22 12:00:00", 0.5, "2024/11/23 00:00:00"},
        {"2024/11/22 12:00:00", -0.25, "2024/11/22 06:00:00"},
    };
    for (const Case& c : cases) {
        auto from = DateTime::Parse(c.from);
        ASSERT_TRUE(from) << c.from;
        EXPECT_EQ(Text(from->AddDays(c.days)), c.to) << c.from << " + " << c.days;
    }
}

TEST(DateTime, EventWindowEndsJustShortOfTenDays) {
    auto start = *DateTime::Parse("2026/08/16 12:00:00");
    // The missing 0.0001 day is 8.64 s, so the end falls at 11:59:51.360 on the tenth day.
    auto end = start.AddDays(9.9999);
    EXPECT_EQ(Text(end), "2026/08/26 11:59:51");
    EXPECT_EQ(end.Millisecond(), 360);
    EXPECT_EQ(Text(start.AddDays(-1)), "2026/08/15 12:00:00");
}

TEST(DateTime, AddHoursAndSeconds) {
    auto t = *DateTime::Parse("2024/12/31 22:30:00");
    EXPECT_EQ(Text(t.AddHours(4)), "2025/01/01 02:30:00");
    // Going back 23 hours from 22:30 passes midnight once and stops at 23:30 the day before.
    EXPECT_EQ(Text(t.AddHours(-23)), "2024/12/30 23:30:00");
    EXPECT_EQ(Text(t.AddSeconds(5400)), "2025/01/01 00:00:00");
    EXPECT_EQ(t.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(Text(t.AddMinutes(90)), "2025/01/01 00:00:00");
}

TEST(DateTime, OrderFollowsTheCalendar) {
    auto a = *DateTime::Parse("2024/11/22 12:00:00");
    auto b = *DateTime::Parse("2024/11/22 12:00:01");
    auto c = *DateTime::Parse("2025/01/01 00:00:00");
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_GT(c, a);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
    // One millisecond is enough to order two times, although both print the same text.
    EXPECT_LT(a, a.AddSeconds(0.001));
    EXPECT_EQ(a.AddDays(1).AddDays(-1), a);
}

TEST(DateTime, FromPartsCarriesOverflowingParts) {
    // Month 13 is January of the next year and month 0 December of the one before.
    EXPECT_EQ(Text(DateTime::FromParts(2024, 13, 1, 0, 0, 0)), "2025/01/01 00:00:00");
    EXPECT_EQ(Text(DateTime::FromParts(2024, 0, 1, 0, 0, 0)), "2023/12/01 00:00:00");
    // Day 0 is the last day of the month before, here 29 February.
    EXPECT_EQ(Text(DateTime::FromParts(2024, 3, 0, 0, 0, 0)), "2024/02/29 00:00:00");
    EXPECT_EQ(Text(DateTime::FromParts(2024, 2, 30, 0, 0, 0)), "2024/03/01 00:00:00");
    // Carries run from the smallest part up: 61 s gives 1 s and a minute, 62 min gives 2 min and
    // an hour, 26 h gives 2 h and a day.
    EXPECT_EQ(Text(DateTime::FromParts(2024, 1, 1, 25, 61, 61)), "2024/01/02 02:02:01");
}

TEST(DateTime, DifferenceOfTwoTimes) {
    auto a = *DateTime::Parse("2026/08/14 06:52:51");
    auto b = *DateTime::Parse("2026/08/16 12:00:00");
    auto d = b - a;
    // Two days lead to 06:52:51 on the 16th; 5 h, 7 min and 9 s more reach noon.
    EXPECT_EQ(d.Days(), 2);
    EXPECT_EQ(d.Hours(), 5);
    EXPECT_EQ(d.Minutes(), 7);
    EXPECT_EQ(d.Seconds(), 9);
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 2 * 86400 + 5 * 3600 + 7 * 60 + 9);
    auto back = a - b;
    // A negative span is the mirror of the positive one: -2 days and -5 hours, not -3 days and +18
    // hours.
    EXPECT_EQ(back.Days(), -2);
    EXPECT_EQ(back.Hours(), -5);
    EXPECT_EQ(a + d, b);
    EXPECT_EQ(b - d, a);
    // Across a leap day: 28 Feb to 1 Mar is two days in 2024, one in 2023.
    EXPECT_EQ((*DateTime::Parse("2024/03/01 00:00:00") - *DateTime::Parse("2024/02/28 00:00:00")).Days(), 2);
    EXPECT_EQ((*DateTime::Parse("2023/03/01 00:00:00") - *DateTime::Parse("2023/02/28 00:00:00")).Days(), 1);
}

}  // namespace
