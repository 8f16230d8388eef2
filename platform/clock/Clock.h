#pragma once

#include "platform/clock/DateTime.h"

namespace platform {

// Where "now" comes from. DateTime::Now() asks the installed clock, so tests and the headless
// runner can put the game on any date and move time along with the frames.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;

    // Installs the clock DateTime::Now() reads; nullptr goes back to the real clock. The caller
    // keeps ownership and keeps it alive while installed.
    static void Use(Clock* clock);
    static Clock& Current();
};

}  // namespace platform
