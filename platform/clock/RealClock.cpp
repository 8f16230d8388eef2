#include "platform/clock/RealClock.h"

#include <ctime>

namespace platform {

DateTime RealClock::Now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    return DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               // A leap second reads as the last second of its minute.
                               tm.tm_sec > 59 ? 59 : tm.tm_sec, static_cast<int>(ts.tv_nsec / 1'000'000));
}

}  // namespace platform
