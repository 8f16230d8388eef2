/*
 * Converts between fractional units and a whole count of milliseconds. Spans made from a double
 * are rounded once on the way in; the component getters then use integer arithmetic, while the
 * totals divide as doubles and keep the fraction.
 */
#include "platform/clock/TimeSpan.h"

#include <cmath>

namespace platform {
namespace {
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::int64_t RoundMs(double value, std::int64_t unit) {
    return static_cast<std::int64_t>(std::llround(value * static_cast<double>(unit)));
}
}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(RoundMs(days, kDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(RoundMs(hours, kHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(RoundMs(minutes, kMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(RoundMs(seconds, kSecond)); }

// Integer division truncates toward zero, so every component keeps the span's sign.
int TimeSpan::Days() const { return static_cast<int>(ms_ / kDay); }
int TimeSpan::Hours() const { return static_cast<int>(ms_ / kHour % 24); }
// A span of -90 s is -90000 ms: Minutes gives -1 and Seconds gives -30.
int TimeSpan::Minutes() const { return static_cast<int>(ms_ / kMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ms_ / kSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ms_ % kSecond); }

double TimeSpan::TotalDays() const { return static_cast<double>(ms_) / kDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(ms_) / kHour; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ms_) / kMinute; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ms_) / kSecond; }

}  // namespace platform
