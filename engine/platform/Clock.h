#pragma once

#include "engine/platform/DateTime.h"

namespace Engine {

// The device clock and its time zone.
class IClock {
public:
    virtual ~IClock() = default;

    // The current local date and time with its offset.
    virtual DateTime Now() const = 0;
    // The same instant shown in the device's zone, with the offset in force then.
    virtual DateTime ToLocal(const DateTime& value) const = 0;
    // A wall-clock reading of the device's zone (ticks as in DateTime) given its offset.
    virtual DateTime FromLocalWallClock(int64_t wallTicks) const = 0;
};

} // namespace Engine
