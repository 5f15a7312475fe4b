/*
 * Checks the conversion between DateTime values and XML date-time text in both directions.
 * Formatting keeps the value's own offset, while parsing moves the instant into the zone of the
 * clock it is given. Tables of cases cover each direction and the texts to refuse, and a final
 * round trip joins the two.
 */
#include "engine/platform/XmlDateTime.h"
#include "engine/platform/TestClock.h"

#include <gtest/gtest.h>

using Engine::DateTime;
using Engine::XmlDateTime;

TEST(XmlDateTimeTest, FormatsLocalTimeWithOffsetAndTrimmedFraction)
{
    struct Case {
        DateTime value;
        const char* expected;
    };
    // The last argument counts ten-millionths of a second: 120 is .0000120 and prints as .000012
    // without its trailing zero, and a zero fraction loses the point too. Offsets are in minutes,
    // so -(9 * 60 + 30) = -570 prints as -09:30.
    const Case cases[] = {
        {DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1234567), "2026-12-23T17:16:40.1234567+01:00"},
        {DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 5000000), "2024-03-05T14:03:21.5+03:00"},
        {DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 120), "2024-03-05T14:03:21.000012+03:00"},
        {DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60), "2026-12-23T17:16:40+01:00"},
        {DateTime::FromParts(2026, 1, 2, 3, 4, 5, -(9 * 60 + 30)), "2026-01-02T03:04:05-09:30"},
        {DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0), "2026-01-02T03:04:05+00:00"},
        {DateTime::MinValue(), "0001-01-01T00:00:00+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlDateTime::Format(c.value), c.expected);
    }
}

TEST(XmlDateTimeTest, ParsesIntoTheLocalZone)
{
    // The device zone is one hour east of UTC.
    const Engine::TestClock zone(DateTime::FromParts(2026, 1, 5, 12, 0, 0, 60));
    struct Case {
        const char* text;
        DateTime expected;
        // Equality holds between values with different offsets, as the +03:00 case shows, so the
        // local hour is checked separately: 14:03 at +03:00 is 11:03 UTC and 12:03 in this zone.
        int expectedHour;
    };
    // Text without an offset is taken as local time, and digits past the seventh are cut, not
    // rounded. 23:30 at -05:00 is 04:30 UTC the next day, so it lands on the 24th at 05:30.
    const Case cases[] = {
        {"2026-12-23T17:16:40.1234567+01:00", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1234567), 17},
        {"2026-12-23T17:16:40.5+01:00", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 5000000), 17},
        {"2026-12-23T17:16:40.123+01:00", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1230000), 17},
        {"2026-12-23T17:16:40.123456789+01:00", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1234567), 17},
        {"2026-12-23T17:16:40+01:00", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60), 17},
        {"2024-03-05T14:03:21.5+03:00", DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 5000000), 12},
        {"2026-12-23T16:16:40Z", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60), 17},
        {"2026-12-23T17:16:40", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60), 17},
        {"2026-12-23T23:30:00-05:00", DateTime::FromParts(2026, 12, 24, 5, 30, 0, 60), 5},
        {"  2026-12-23T17:16:40+01:00\n", DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60), 17},
    };
    for (const Case& c : cases) {
        const auto parsed = XmlDateTime::Parse(c.text, zone);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        EXPECT_EQ(parsed->OffsetMinutes(), 60) << c.text;
        EXPECT_EQ(parsed->Hour(), c.expectedHour) << c.text;
    }
}

TEST(XmlDateTimeTest, RejectsTextThatIsNoDateTime)
{
    const Engine::TestClock zone;
    // Near misses: 2026 is no leap year, hour 24 is refused, a point needs digits after it, and an
    // offset needs two-digit hours.
    for (const char* text :
         {"", "2026-12-23", "2026-12-23 17:16:40", "2026-12-23T17:16", "2026-13-01T00:00:00", "2026-02-29T00:00:00",
          "2026-12-23T24:00:00", "2026-12-23T17:16:40.", "2026-12-23T17:16:40+1:00", "2026-12-23T17:16:40+15:00",
          "2026-12-23T17:16:40+01:60", "2026-12-23T17:16:40+01:00x", "12/23/2026 5:16:40 PM", "26-12-23T17:16:40"}) {
        EXPECT_FALSE(XmlDateTime::Parse(text, zone)) << text;
    }
}

TEST(XmlDateTimeTest, RoundTripsEveryTickAndOffset)
{
    // Parsing returns the clock's offset, so the clock must share the value's -210 minutes
    // (-03:30) for the offset to survive the trip.
    const Engine::TestClock zone(DateTime::FromParts(2026, 1, 1, 0, 0, 0, -210));
    const DateTime value = DateTime::FromParts(2031, 10, 9, 8, 7, 6, -210, 9876543);
    const auto parsed = XmlDateTime::Parse(XmlDateTime::Format(value), zone);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Ticks(), value.Ticks());
    EXPECT_EQ(parsed->OffsetMinutes(), value.OffsetMinutes());
}
