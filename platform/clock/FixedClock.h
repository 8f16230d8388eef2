#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// A clock that stands still until told to move: tests set a date, the engine advances it with
// game time each frame.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime start) : start_(start) {}

    DateTime Now() const override;
    void Advance(double seconds);
    void Set(DateTime now);

private:
    // Seconds are summed as a double and rounded once when read, so many small frame steps do
    // not each lose part of a millisecond.
    DateTime start_;
    double elapsed_ = 0.0;
};

}  // namespace platform
