/*
 * Checks DateTime through its public functions, then the two clocks that hand out such values.
 * Inputs come mostly from At, which fills the parts left out with zero, and results are compared
 * either part by part or as whole values. Comparing whole values compares instants, so a test that
 * cares about the offset has to read it separately. The daylight saving test changes the time zone
 * of the whole process, and ZoneScope puts it back when the test ends.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/TestClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

using Engine::DateTime;
using Engine::DayOfWeek;

namespace {

// The offset is in minutes. Parts that do not form a date throw std::out_of_range from here, which
// the test of impossible parts relies on.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int offset = 0)
{
    return DateTime::FromParts(year, month, day, hour, minute, second, offset);
}

} // namespace

TEST(DateTimeTest, PartsComeBackAsGiven)
{
    // The offset comes before the fraction in this call, and the fraction counts ticks below the
    // second, not nanoseconds.
    const DateTime value = DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1234567);
    EXPECT_EQ(value.Year(), 2026);
    EXPECT_EQ(value.Month(), 12);
    EXPECT_EQ(value.Day(), 23);
    EXPECT_EQ(value.Hour(), 17);
    EXPECT_EQ(value.Minute(), 16);
    EXPECT_EQ(value.Second(), 40);
    EXPECT_EQ(value.FractionTicks(), 1234567);
    EXPECT_EQ(value.OffsetMinutes(), 60);
}

TEST(DateTimeTest, EarliestValueIsYearOne)
{
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime::MinValue().Month(), 1);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    // The last value is the final tick of year 9999, one tick short of a second that would belong
    // to year 10000.
    EXPECT_EQ(DateTime::MaxValue().FractionTicks(), DateTime::TicksPerSecond - 1);
}

TEST(DateTimeTest, ImpossiblePartsAreRejected)
{
    struct Case {
        int year, month, day, hour, minute, second, offset;
    };
    // Each case breaks a single part and keeps the others valid, so a rejection can only come from
    // that part. 2026 is no leap year, April has 30 days, and hour 24 or second 60 is not accepted
    // as the start of the next day or minute.
    for (const Case& c : {Case{2026, 2, 29, 0, 0, 0, 0}, Case{2026, 13, 1, 0, 0, 0, 0}, Case{2026, 4, 31, 0, 0, 0, 0},
                          Case{0, 1, 1, 0, 0, 0, 0}, Case{2026, 1, 1, 24, 0, 0, 0}, Case{2026, 1, 1, 0, 60, 0, 0},
                          Case{2026, 1, 1, 0, 0, 60, 0}, Case{2026, 1, 1, 0, 0, 0, 15 * 60}}) {
        EXPECT_FALSE(DateTime::TryFromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.offset))
            << c.year << "-" << c.month << "-" << c.day;
        // The same parts go through the throwing path as well, so both ways of building a value
        // must agree on what is valid.
        EXPECT_THROW(At(c.year, c.month, c.day, c.hour, c.minute, c.second, c.offset), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryFromParts(2024, 2, 29, 0, 0, 0, 0));
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // 2000 divides by 400 and is a leap year, while 1900 divides by 100 but not by 400 and is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
}

TEST(DateTimeTest, DayOfWeekForWeeklyBoards)
{
    struct Case {
        DateTime value;
        DayOfWeek expected;
    };
    // The case at 23:59 shows that the time of day does not spill into the next weekday, and 1
    // January of year 1 fixes the day from which ticks are counted as a Monday.
    for (const Case& c : {Case{At(2026, 1, 5), DayOfWeek::Monday}, Case{At(2026, 12, 23, 23, 59), DayOfWeek::Wednesday},
                          Case{At(2000, 1, 1), DayOfWeek::Saturday}, Case{At(1, 1, 1), DayOfWeek::Monday},
                          Case{At(2024, 2, 29), DayOfWeek::Thursday}, Case{At(2026, 3, 1), DayOfWeek::Sunday}}) {
        EXPECT_EQ(c.value.WeekDay(), c.expected) << c.value.Year() << "-" << c.value.Month() << "-" << c.value.Day();
    }
}

TEST(DateTimeTest, DatePartIsMidnightOfTheSameDay)
{
    const DateTime value = DateTime::FromParts(2026, 12, 23, 17, 16, 40, 180, 5);
    const DateTime date = value.Date();
    // Midnight is taken at the value's own offset: 17:16:40 at +180 becomes 00:00 at +180, which
    // is 21:00 UTC of the day before.
    EXPECT_EQ(date, At(2026, 12, 23, 0, 0, 0, 180));
    // Equality ignores the offset, so the line above would also pass for the same instant at
    // another offset.
    EXPECT_EQ(date.OffsetMinutes(), 180);
    EXPECT_EQ(date.Date(), date);
}

TEST(DateTimeTest, AddingCrossesMonthYearAndLeapDay)
{
    EXPECT_EQ(At(2026, 12, 31, 23, 59, 59).AddSeconds(1), At(2027, 1, 1));
    EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
    EXPECT_EQ(At(2026, 3, 1).AddDays(-1), At(2026, 2, 28));
    EXPECT_EQ(At(2026, 1, 5).AddDays(7).WeekDay(), DayOfWeek::Monday);
    // The argument may be fractional. Rounding it to whole seconds would lose the half second
    // expected here.
    EXPECT_EQ(At(2026, 1, 5).AddSeconds(0.5).FractionTicks(), DateTime::TicksPerSecond / 2);
    EXPECT_EQ(At(2026, 1, 5).AddSeconds(3600.0).AddSeconds(-3600.0), At(2026, 1, 5));
}

TEST(DateTimeTest, AddingPastTheRangeStopsAtItsEnds)
{
    // Results outside the range are held at the nearest end; they neither throw nor wrap around.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::MaxValue().Ticks());
    // 1e300 seconds is far beyond a 64-bit tick count, and converting such a double to an integer
    // is undefined in C++, so the limit has to apply before the conversion.
    EXPECT_EQ(At(2026, 1, 1).AddSeconds(1e300).Ticks(), DateTime::MaxValue().Ticks());
}

TEST(DateTimeTest, DifferencesAndOrderFollowTheInstant)
{
    // 14:00 at +120 and 13:00 at +60 are both 12:00 UTC, so the two are equal with zero seconds
    // between them.
    const DateTime berlin = At(2026, 6, 1, 14, 0, 0, 120);
    const DateTime london = At(2026, 6, 1, 13, 0, 0, 60);
    EXPECT_EQ(berlin, london);
    EXPECT_EQ(berlin.SecondsSince(london), 0.0);
    // 13:30 at +120 is 11:30 UTC and thus earlier than london, although its clock reading is
    // later.
    EXPECT_LT(At(2026, 6, 1, 13, 30, 0, 120), london);
    EXPECT_DOUBLE_EQ(At(2026, 1, 8, 12).SecondsSince(At(2026, 1, 1, 12)), 7 * 86400.0);
    EXPECT_DOUBLE_EQ(At(2026, 1, 1).SecondsSince(At(2026, 1, 1, 0, 0, 30)), -30.0);
}

TEST(DateTimeTest, ChangingTheOffsetKeepsTheInstant)
{
    const DateTime utc = At(2026, 12, 23, 16, 16, 40);
    // 16:16 UTC plus nine hours is 01:16, so the day moves on to the 24th while the instant stays.
    const DateTime tokyo = utc.ToOffset(9 * 60);
    EXPECT_EQ(tokyo, utc);
    EXPECT_EQ(tokyo.Hour(), 1);
    EXPECT_EQ(tokyo.Day(), 24);
    EXPECT_THROW(utc.ToOffset(20 * 60), std::out_of_range);
}

TEST(DateTimeTest, UnixTimeIsReadAtTheGivenOffset)
{
    // The arguments are seconds, nanoseconds and offset minutes. A tick is 100 nanoseconds, so 500
    // of them give 5 ticks, and the +60 offset makes midnight UTC read as hour 1.
    const DateTime value = DateTime::FromUnixTime(0, 500, 60);
    EXPECT_EQ(value, At(1970, 1, 1).AddTicks(5));
    EXPECT_EQ(value.Hour(), 1);
    EXPECT_EQ(value.FractionTicks(), 5);
}

TEST(TestClockTest, StandsStillUntilSetOrAdvanced)
{
    Engine::TestClock clock;
    EXPECT_EQ(clock.Now(), At(2026, 1, 5, 12));
    EXPECT_EQ(clock.Now(), clock.Now());
    clock.AdvanceSeconds(90);
    EXPECT_EQ(clock.Now(), At(2026, 1, 5, 12, 1, 30));
    clock.AdvanceDays(1);
    EXPECT_EQ(clock.Now().WeekDay(), DayOfWeek::Tuesday);
    clock.Set(At(2026, 7, 1, 9, 0, 0, 120));
    // The test clock takes its local offset from the time it was set to: midnight UTC at +120
    // reads as hour 2.
    EXPECT_EQ(clock.ToLocal(At(2026, 7, 1, 0)).Hour(), 2);
    // Only the ticks of a wall clock reading are passed in, and the clock adds the offset itself.
    EXPECT_EQ(clock.FromLocalWallClock(At(2026, 7, 1, 8).Ticks()).OffsetMinutes(), 120);
}

TEST(SystemClockTest, ReportsTheZoneOffsetOfNow)
{
    const Engine::SystemClock clock;
    const DateTime now = clock.Now();
    EXPECT_GE(now.Year(), 2024);
    EXPECT_EQ(clock.ToLocal(now), now);
    EXPECT_EQ(clock.ToLocal(now).OffsetMinutes(), now.OffsetMinutes());
    EXPECT_EQ(clock.FromLocalWallClock(now.Ticks()), now);
}

namespace {

// Runs the system clock in a zone with daylight saving for one test.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // The text is copied before setenv runs, since setenv may invalidate the pointer that
        // getenv returned.
        const char* old = std::getenv("TZ");
        previous = old == nullptr ? "" : old;
        // An unset variable and an empty one are different states, so the text alone would not
        // tell the destructor which one to restore.
        hadZone = old != nullptr;
        setenv("TZ", zone, 1);
        // The C library keeps its own copy of the zone rules, and tzset makes it read TZ again.
        tzset();
    }
    ~ZoneScope()
    {
        if (hadZone) {
            setenv("TZ", previous.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string previous;
    bool hadZone = false;
};

} // namespace

TEST(SystemClockTest, FollowsDaylightSavingOfTheZone)
{
    // In a POSIX zone string the sign counts westward, so CET-1 lies one hour east of UTC. Summer
    // time runs from the last Sunday in March to the last Sunday in October. The zone is declared
    // before the clock, so it is in force for the clock's whole life.
    const ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const Engine::SystemClock clock;
    EXPECT_EQ(clock.FromLocalWallClock(At(2026, 7, 1, 12).Ticks()).OffsetMinutes(), 120);
    EXPECT_EQ(clock.FromLocalWallClock(At(2026, 1, 15, 12).Ticks()).OffsetMinutes(), 60);
    // 10:00 UTC becomes 12:00 in July and, further down, 11:00 in January.
    const DateTime summer = clock.ToLocal(At(2026, 7, 1, 10));
    EXPECT_EQ(summer.Hour(), 12);
    EXPECT_EQ(summer.OffsetMinutes(), 120);
    EXPECT_EQ(clock.ToLocal(At(2026, 1, 15, 10)).Hour(), 11);
}
