#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock/TimeSpan.h"

namespace platform {

// A local civil date and time with millisecond resolution. It carries no time zone: arithmetic
// is plain calendar arithmetic on the wall clock, which is what the game's daily rotation and
// event windows are written against.
class DateTime {
public:
    constexpr DateTime() = default;  // 1970/01/01 00:00:00

    // Parts outside their ranges carry over (month 13 is January of the next year, day 0 the last
    // day of the month before), as a calendar would count them.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    // Now as told by the installed Clock.
    static DateTime Now();

    // The one stored text form, "yyyy/MM/dd HH:mm:ss", whatever the language. Anything else,
    // including impossible dates such as 2023/02/29, gives nullopt.
    static std::optional<DateTime> Parse(const std::string& text);
    std::string ToString() const;

    int Year() const;
    int Month() const;  // 1 … 12
    int Day() const;    // 1 … 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    DateTime Date() const;  // the same day at 00:00:00
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime Add(TimeSpan span) const;

    constexpr auto operator<=>(const DateTime&) const = default;

    // Milliseconds since 1970/01/01 00:00:00 on the same wall clock.
    constexpr std::int64_t CivilMilliseconds() const { return ms_; }

private:
    constexpr explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

TimeSpan operator-(const DateTime& a, const DateTime& b);
DateTime operator+(const DateTime& t, TimeSpan span);
DateTime operator-(const DateTime& t, TimeSpan span);

}  // namespace platform
