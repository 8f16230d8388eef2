/*
 * Reports a start date plus a running total of seconds; setting a new date zeroes the total.
 */
#include "platform/clock/FixedClock.h"

namespace platform {

DateTime FixedClock::Now() const { return start_.AddSeconds(elapsed_); }

void FixedClock::Advance(double seconds) { elapsed_ += seconds; }

void FixedClock::Set(DateTime now) {
    start_ = now;
    elapsed_ = 0.0;
}

}  // namespace platform
