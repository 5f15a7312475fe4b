/*
 * Takes the time from the system clock and the offset from the C library's zone rules. Offsets are
 * worked out for the moment in question, not for today, so daylight saving follows the date.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>
#include <limits>

namespace Engine {

namespace {

// 1969 years of 365 days and 477 leap days make 719162 days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochTicks = 719162 * DateTime::TicksPerDay;

int OffsetMinutesAt(time_t unixSeconds)
{
    std::tm local{};
    if (localtime_r(&unixSeconds, &local) == nullptr) {
        return 0;
    }
    // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 / 10 is 0, but
// 0 * 10 > -1, so the result is -1. Times before 1970 need this.
int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

DateTime SystemClock::Now() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime::FromUnixTime(now.tv_sec, now.tv_nsec, OffsetMinutesAt(now.tv_sec));
}

DateTime SystemClock::ToLocal(const DateTime& value) const
{
    const time_t unixSeconds = FloorDiv(value.UtcTicks() - UnixEpochTicks, DateTime::TicksPerSecond);
    return value.ToOffset(OffsetMinutesAt(unixSeconds));
}

DateTime SystemClock::FromLocalWallClock(int64_t wallTicks) const
{
    // mktime resolves the zone's rules for this wall-clock reading, daylight saving included.
    const int64_t wallSeconds = FloorDiv(wallTicks - UnixEpochTicks, DateTime::TicksPerSecond);
    const time_t asIfUtc = wallSeconds;
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    // A negative value lets mktime work out whether daylight saving applies.
    fields.tm_isdst = -1;
    const time_t resolved = mktime(&fields);
    if (resolved == static_cast<time_t>(-1)) {
        return DateTime::FromTicks(wallTicks, 0);
    }
    return DateTime::FromTicks(wallTicks, static_cast<int>(fields.tm_gmtoff / 60));
}

} // namespace Engine
