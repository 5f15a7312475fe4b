#pragma once

#include "engine/platform/Clock.h"

namespace Engine {

// A clock that stands still until a test sets or advances it, in a zone with
// one fixed offset (the offset of the value last set).
class TestClock final : public IClock {
public:
    // 2026-01-05 12:00:00 +00:00, a Monday.
    TestClock();
    explicit TestClock(DateTime now) : now(now) {}

    DateTime Now() const override { return now; }
    DateTime ToLocal(const DateTime& value) const override { return value.ToOffset(now.OffsetMinutes()); }
    DateTime FromLocalWallClock(int64_t wallTicks) const override
    {
        return DateTime::FromTicks(wallTicks, now.OffsetMinutes());
    }

    void Set(DateTime value) { now = value; }
    void AdvanceSeconds(double seconds) { now = now.AddSeconds(seconds); }
    void AdvanceDays(double days) { now = now.AddDays(days); }

private:
    DateTime now;
};

} // namespace Engine
