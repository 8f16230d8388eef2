#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// The device's wall clock in its local time zone.
class RealClock : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace platform
