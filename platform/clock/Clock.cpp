/*
 * Keeps one process-wide pointer to a clock it does not own; while that is null, a real clock
 * built on first use answers.
 */
#include "platform/clock/Clock.h"

#include "platform/clock/RealClock.h"

namespace platform {
namespace {
Clock* g_current = nullptr;

Clock& RealDefault() {
    static RealClock real;
    return real;
}
}  // namespace

void Clock::Use(Clock* clock) { g_current = clock; }

Clock& Clock::Current() { return g_current ? *g_current : RealDefault(); }

}  // namespace platform
