/*
 * Turns a count of milliseconds since 1970 into calendar parts and back. The getters split the
 * count into a day number and a time within that day, both by floor division so that times before
 * 1970 work too. Building from parts goes the other way, through the first day of the carried
 * month. Parsing checks the text strictly before it builds, because building would carry bad parts
 * over instead of refusing them.
 */
#include "platform/clock/DateTime.h"

#include <chrono>
#include <cstdio>

#include "platform/clock/Clock.h"

namespace platform {
namespace {
using namespace std::chrono;

constexpr std::int64_t kDayMs = 86'400'000;

// Rounds toward minus infinity, where plain division rounds toward zero. One millisecond before
// 1970 is -1: -1 / 86400000 gives 0 with a remainder of -1, the signs differ, so the result is day
// -1, 1969/12/31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

year_month_day CivilDay(std::int64_t ms) { return year_month_day{sys_days{days{FloorDiv(ms, kDayMs)}}}; }

// Stays in 0 … 86399999 even before 1970: for -1 it is -1 + 86400000 = 86399999, so the time
// getters never turn negative.
std::int64_t TimeOfDay(std::int64_t ms) { return ms - FloorDiv(ms, kDayMs) * kDayMs; }

// Reads exactly n decimal digits at text[pos].
bool Digits(const std::string& text, size_t pos, size_t n, int& out) {
    // There is no bounds check here; the caller makes sure that pos + n fits in the text.
    out = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}
}  // namespace

DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int msec) {
    // Carry months into years first; days, hours and smaller parts then fall out of plain
    // millisecond arithmetic from the first of that month.
    std::int64_t months = static_cast<std::int64_t>(y) * 12 + (mo - 1);
    std::int64_t yy = FloorDiv(months, 12);
    // Month 0 of 2024 makes months 24287, yy 2023 and mm 12, which is December 2023.
    unsigned mm = static_cast<unsigned>(months - yy * 12 + 1);
    sys_days first = year{static_cast<int>(yy)} / month{mm} / day{1};
    // Widened before multiplying, since 597 hours in milliseconds already exceed a 32-bit int.
    std::int64_t ms = (static_cast<std::int64_t>(first.time_since_epoch().count()) + (d - 1)) * kDayMs +
                      static_cast<std::int64_t>(h) * 3'600'000 + static_cast<std::int64_t>(mi) * 60'000 +
                      static_cast<std::int64_t>(s) * 1000 + msec;
    return DateTime(ms);
}

DateTime DateTime::Now() { return Clock::Current().Now(); }

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // yyyy/MM/dd HH:mm:ss
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    // The upper limits of month and day are left to ok() below, which knows month lengths and leap
    // years.
    if (y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

// Milliseconds are dropped. Years 1 to 9999 give text that Parse reads back to the same second.
std::string DateTime::ToString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

int DateTime::Year() const { return static_cast<int>(CivilDay(ms_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDay(ms_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDay(ms_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ms_) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ms_) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(ms_) % 1000); }

DateTime DateTime::Date() const { return DateTime(FloorDiv(ms_, kDayMs) * kDayMs); }
DateTime DateTime::Add(TimeSpan span) const { return DateTime(ms_ + span.TotalMilliseconds()); }
DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
DateTime DateTime::AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan::FromMilliseconds(a.CivilMilliseconds() - b.CivilMilliseconds());
}
DateTime operator+(const DateTime& t, TimeSpan span) { return t.Add(span); }
DateTime operator-(const DateTime& t, TimeSpan span) { return t.Add(-span); }

}  // namespace platform
