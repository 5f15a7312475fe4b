#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time with the UTC offset in force for it: the wall clock in
// 100-nanosecond ticks since 0001-01-01 00:00, proleptic Gregorian, plus the
// offset in minutes. Values order and subtract by the instant they stand for,
// so two readings with different offsets still compare correctly. Arithmetic
// keeps the offset; re-express a result in the device's zone with
// IClock::ToLocal when a daylight-saving change may lie in between. Results
// past either end of the range are held at that end.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // 0001-01-01 00:00:00 with offset zero: the earliest representable value.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    // Throws std::out_of_range for an impossible date, time or offset.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int offsetMinutes = 0, int64_t fractionTicks = 0);
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                                int offsetMinutes, int64_t fractionTicks = 0);
    // Wall-clock ticks as described above; throws std::out_of_range outside the range.
    static DateTime FromTicks(int64_t wallTicks, int offsetMinutes);
    // Seconds and nanoseconds since 1970-01-01 00:00 UTC, shown at the given offset.
    static DateTime FromUnixTime(int64_t seconds, int64_t nanoseconds, int offsetMinutes);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The part of the second in ticks, 0 to 9 999 999.
    int64_t FractionTicks() const { return wallTicks % TicksPerSecond; }
    DayOfWeek WeekDay() const;

    int64_t Ticks() const { return wallTicks; }
    int OffsetMinutes() const { return offsetMinutes; }
    int64_t UtcTicks() const { return wallTicks - offsetMinutes * TicksPerMinute; }

    // Midnight at the start of this wall-clock day, same offset.
    DateTime Date() const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // The same instant shown at another offset.
    DateTime ToOffset(int newOffsetMinutes) const;
    // This minus `earlier`, in seconds (negative when `earlier` is later).
    double SecondsSince(const DateTime& earlier) const;

    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    constexpr DateTime(int64_t ticks, int offset) : wallTicks(ticks), offsetMinutes(offset) {}
    static DateTime Clamped(long double wallTicks, int offsetMinutes);

    int64_t wallTicks = 0;
    int offsetMinutes = 0;
};

} // namespace Engine
