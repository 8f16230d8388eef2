/*
 * Checks the replaceable clock behind DateTime::Now() along with the fixed and the real clock. A
 * test installs its clock with Clock::Use as a pointer to a local, so the fixture puts nullptr
 * back after each test. The real clock is compared with the system's UTC time under a pinned zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock/Clock.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/RealClock.h"

using namespace platform;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Use(nullptr); }
};

TEST_F(ClockTest, NowReadsTheInstalledClock) {
    FixedClock fixed(*DateTime::Parse("2026/08/15 12:00:01"));
    Clock::Use(&fixed);
    EXPECT_EQ(&Clock::Current(), &fixed);
    EXPECT_EQ(DateTime::Now().ToString(), "2026/08/15 12:00:01");
    Clock::Use(nullptr);
    EXPECT_NE(dynamic_cast<RealClock*>(&Clock::Current()), nullptr);
}

TEST_F(ClockTest, FixedClockStandsStillUntilAdvanced) {
    FixedClock fixed(*DateTime::Parse("2026/08/16 11:59:59"));
    EXPECT_EQ(fixed.Now(), fixed.Now());
    fixed.Advance(1);
    EXPECT_EQ(fixed.Now().ToString(), "2026/08/16 12:00:00");
    fixed.Advance(86400 * 10);
    EXPECT_EQ(fixed.Now().ToString(), "2026/08/26 12:00:00");
    fixed.Set(*DateTime::Parse("2024/11/22 12:00:00"));
    EXPECT_EQ(fixed.Now().ToString(), "2024/11/22 12:00:00");
}

// A minute of frames at 60 per second is exactly a minute, not 60 × 17 ms.
TEST_F(ClockTest, FixedClockDoesNotDriftOverManySmallSteps) {
    auto start = *DateTime::Parse("2024/11/22 12:00:00");
    FixedClock fixed(start);
    // Rounding each step to 17 ms would end at 61,200 ms, so the clock must carry the fraction
    // below a millisecond.
    for (int i = 0; i < 3600; ++i) fixed.Advance(1.0 / 60.0);
    EXPECT_EQ((fixed.Now() - start).TotalMilliseconds(), 60'000);
}

TEST_F(ClockTest, RealClockFollowsLocalTime) {
    // Pin the zone so the check does not depend on the machine: UTC+5 with no daylight saving.
    const char* old = std::getenv("TZ");
    // Copied because setenv may overwrite what getenv returned; old then only tells whether TZ was
    // set.
    std::string saved = old ? old : "";
    // POSIX counts hours west of UTC, hence -5 for a zone five hours ahead.
    setenv("TZ", "<+05>-5", 1);
    tzset();
    RealClock real;
    DateTime local = real.Now();
    std::time_t utc = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&utc, &tm);
    DateTime fromUtc = DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                           tm.tm_sec)
                           .AddHours(5);
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    // The two times are read separately, so a few seconds are allowed.
    EXPECT_LT(std::abs((local - fromUtc).TotalSeconds()), 5.0);
}

}  // namespace
