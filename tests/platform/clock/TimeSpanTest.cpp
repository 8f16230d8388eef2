/*
 * Checks how a TimeSpan splits into parts and how its factories turn fractional units into whole
 * milliseconds. The parts are what is left after the larger units are taken out, while the totals
 * express the whole span in one unit.
 */
#include "platform/clock/TimeSpan.h"

#include <gtest/gtest.h>

using platform::TimeSpan;

namespace {

TEST(TimeSpan, ComponentsAndTotals) {
    struct Case {
        long long ms;
        int days, hours, minutes, seconds, millis;
    };
    // In the last row nine days take 777,600,000 ms; the remaining 86,391,360 ms are 23 h, 59 min,
    // 51 s and 360 ms.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {999, 0, 0, 0, 0, 999},
        {86'399'999, 0, 23, 59, 59, 999},  // a hair under a day is still day 0
        {86'400'000, 1, 0, 0, 0, 0},
        {(2LL * 86400 + 5 * 3600 + 7 * 60 + 9) * 1000, 2, 5, 7, 9, 0},
        {-(90LL * 60 + 1) * 1000, 0, -1, -30, -1, 0},  // every part carries the sign
        {863'991'360, 9, 23, 59, 51, 360},
    };
    for (const Case& c : cases) {
        auto s = TimeSpan::FromMilliseconds(c.ms);
        EXPECT_EQ(s.Days(), c.days) << c.ms;
        EXPECT_EQ(s.Hours(), c.hours) << c.ms;
        EXPECT_EQ(s.Minutes(), c.minutes) << c.ms;
        EXPECT_EQ(s.Seconds(), c.seconds) << c.ms;
        EXPECT_EQ(s.Milliseconds(), c.millis) << c.ms;
    }
    auto s = TimeSpan::FromHours(36);
    EXPECT_DOUBLE_EQ(s.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(s.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 129600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(-0.5).TotalSeconds(), -0.5);
}

TEST(TimeSpan, FactoriesRoundToTheMillisecond) {
    EXPECT_EQ(TimeSpan::FromDays(9.9999).TotalMilliseconds(), 863'991'360);
    // A sixtieth of a second is 16.67 ms and goes to the nearest millisecond, not down to 16.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60).TotalMilliseconds(), 17);
    EXPECT_EQ(TimeSpan::FromMinutes(-1).TotalMilliseconds(), -60'000);
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromMinutes(1));
    // A default-made span is zero.
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromMinutes(60), TimeSpan());
}

}  // namespace
