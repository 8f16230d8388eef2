#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A signed length of time with millisecond resolution. The component getters split it the way
// a countdown shows it (2d 05h 07m 09s); each carries the sign of the whole span.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms); }
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);

    int Days() const;
    int Hours() const;         // 0 … 23 (negative for a negative span)
    int Minutes() const;       // 0 … 59
    int Seconds() const;       // 0 … 59
    int Milliseconds() const;  // 0 … 999

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    constexpr std::int64_t TotalMilliseconds() const { return ms_; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace platform
