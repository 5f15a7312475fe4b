/*
 * Converts between calendar fields, Unix time and a single count of wall-clock ticks, and does
 * date arithmetic on that count. The std::chrono calendar types turn dates into day numbers and
 * back, while the time of day is the remainder within a day. Factories reject values out of range,
 * by exception or an empty result, whereas arithmetic goes through Clamped and is held at the
 * ends. Comparing instants and changing offsets go through UTC ticks.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDay = 719162;
// The years 1 to 9999 hold 3,652,059 days, and the last valid tick is one before the day that
// would follow.
constexpr int64_t MaxTicks = 3'652'059 * DateTime::TicksPerDay - 1; // 9999-12-31 23:59:59.9999999

// Gives 0 for 0001-01-01 and 719162 for 1970-01-01. Callers must check the date first, since
// sys_days does not reject an impossible one.
int64_t DayNumber(int year, int month, int day)
{
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
}

std::chrono::year_month_day CivilDate(int64_t wallTicks)
{
    // The reverse of DayNumber. Stored ticks are not negative, so the division rounds down to the
    // start of the day.
    const auto days = std::chrono::days(wallTicks / DateTime::TicksPerDay - UnixEpochDay);
    return std::chrono::year_month_day(std::chrono::sys_days(days));
}

int64_t TimeOfDayTicks(int64_t wallTicks)
{
    return wallTicks % DateTime::TicksPerDay;
}

bool ValidOffset(int offsetMinutes)
{
    return offsetMinutes >= -DateTime::MaxOffsetMinutes && offsetMinutes <= DateTime::MaxOffsetMinutes;
}

} // namespace

DateTime DateTime::MaxValue()
{
    return {MaxTicks, 0};
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int offsetMinutes, int64_t fractionTicks)
{
    // The month test has to come before DaysInMonth, which throws for a month outside 1 to 12; &&
    // stops before that call.
    const bool validDate =
        year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
    const bool validTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
                           fractionTicks >= 0 && fractionTicks < TicksPerSecond;
    if (!validDate || !validTime || !ValidOffset(offsetMinutes)) {
        return std::nullopt;
    }
    const int64_t ticks = DayNumber(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                          second * TicksPerSecond + fractionTicks;
    return DateTime(ticks, offsetMinutes);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int offsetMinutes,
                             int64_t fractionTicks)
{
    const auto value = TryFromParts(year, month, day, hour, minute, second, offsetMinutes, fractionTicks);
    if (!value) {
        throw std::out_of_range("Date and time out of range");
    }
    return *value;
}

DateTime DateTime::FromTicks(int64_t wallTicks, int offsetMinutes)
{
    if (wallTicks < 0 || wallTicks > MaxTicks || !ValidOffset(offsetMinutes)) {
        throw std::out_of_range("Date and time out of range");
    }
    return {wallTicks, offsetMinutes};
}

DateTime DateTime::FromUnixTime(int64_t seconds, int64_t nanoseconds, int offsetMinutes)
{
    // One tick is 100 nanoseconds and the remainder is dropped, so 250 nanoseconds add 2 ticks.
    // FromTicks checks the range after the offset is added, so the wall-clock reading must fit
    // too.
    const int64_t utcTicks = (UnixEpochDay * 86400 + seconds) * TicksPerSecond + nanoseconds / 100;
    return FromTicks(utcTicks + offsetMinutes * TicksPerMinute, offsetMinutes);
}

int DateTime::Year() const
{
    return static_cast<int>(CivilDate(wallTicks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(wallTicks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(wallTicks).day()));
}

int DateTime::Hour() const
{
    return static_cast<int>(TimeOfDayTicks(wallTicks) / TicksPerHour);
}

int DateTime::Minute() const
{
    // Whole minutes since midnight, less the full hours: 13:45 is minute 825, and 825 % 60 is 45.
    return static_cast<int>(TimeOfDayTicks(wallTicks) / TicksPerMinute % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(TimeOfDayTicks(wallTicks) / TicksPerSecond % 60);
}

// Relies on DayOfWeek counting from Sunday as 0. For 1970-01-01, day 719162, (719162 + 1) % 7 is
// 4, a Thursday.
DayOfWeek DateTime::WeekDay() const
{
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((wallTicks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return {wallTicks - TimeOfDayTicks(wallTicks), offsetMinutes};
}

// Takes the sum as floating point so that one too large for int64_t can still be compared and held
// at an end; the cast back happens only once the value is known to fit.
DateTime DateTime::Clamped(long double ticks, int offset)
{
    if (!(ticks >= 0)) { // also catches not-a-number
        return {0, offset};
    }
    if (ticks > static_cast<long double>(MaxTicks)) {
        return {MaxTicks, offset};
    }
    return {static_cast<int64_t>(ticks), offset};
}

DateTime DateTime::AddTicks(int64_t ticks) const
{
    return Clamped(static_cast<long double>(wallTicks) + static_cast<long double>(ticks), offsetMinutes);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Rounded to whole ticks so that adding back and forth returns the same value.
    const long double ticks = std::round(static_cast<long double>(seconds) * TicksPerSecond);
    return Clamped(static_cast<long double>(wallTicks) + ticks, offsetMinutes);
}

// A day is a fixed 86,400 seconds on the wall clock, so half a day adds 12 hours.
DateTime DateTime::AddDays(double days) const
{
    return AddSeconds(days * 86400.0);
}

DateTime DateTime::ToOffset(int newOffsetMinutes) const
{
    if (!ValidOffset(newOffsetMinutes)) {
        throw std::out_of_range("UTC offset out of range");
    }
    // Goes through UTC: 12:00 at +60 is 11:00 UTC, which is 09:00 at -120. Near the ends the wall
    // clock is held, so the result may then stand for another instant.
    return Clamped(static_cast<long double>(UtcTicks() + newOffsetMinutes * TicksPerMinute), newOffsetMinutes);
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    // Subtracts as integers before converting, which keeps short gaps between large tick counts
    // exact until the division.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / TicksPerSecond;
}

bool DateTime::IsLeapYear(int year)
{
    // 2024 and 2000 are leap years; 1900 is not, as it divides by 100 but not by 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also guards the table below, which is indexed by month - 1.
    if (month < 1 || month > 12) {
        throw std::out_of_range("Month out of range");
    }
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

} // namespace Engine
