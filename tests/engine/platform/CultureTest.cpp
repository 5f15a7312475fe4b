/*
 * Checks how dates, times and numbers are written and read in the style of a named culture, and
 * how stored dates depend on the current one. Formatting and parsing are tested on their own
 * first, then through StoredDate, which keeps dates as text in the test services' store. That text
 * can only be read back under a culture that accepts its format, so several tests switch culture
 * or compare the stored string itself.
 */
#include "engine/platform/Culture.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredDate.h"
#include "engine/platform/TestServices.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::Culture;
using Engine::DateTime;

namespace {

class CultureTest : public testing::Test {
protected:
    // Supplies the clock, the store and the current culture that the code under test reads, new
    // for each test.
    Engine::TestServices services;
    const DateTime afternoon = DateTime::FromParts(2026, 12, 23, 17, 16, 40, 0);
    // Chosen for its single-digit day and month and an hour of 0, which show where a culture pads
    // with zeros and how a 12-hour clock writes midnight.
    const DateTime morning = DateTime::FromParts(2026, 3, 5, 0, 7, 9, 0);
};

} // namespace

TEST_F(CultureTest, GeneralFormatIsShortDateThenLongTime)
{
    struct Case {
        const char* culture;
        const char* afternoon;
        const char* morning;
    };
    // Padding differs even between similar cultures: fr-FR writes 00:07:09 and es-ES 0:07:09. In
    // en-US hour 0 becomes 12 AM and 17 becomes 5 PM.
    const Case cases[] = {
        {"en-US", "12/23/2026 5:16:40 PM", "3/5/2026 12:07:09 AM"},
        {"en-GB", "23/12/2026 17:16:40", "05/03/2026 00:07:09"},
        {"de-DE", "23.12.2026 17:16:40", "05.03.2026 00:07:09"},
        {"fr-FR", "23/12/2026 17:16:40", "05/03/2026 00:07:09"},
        {"es-ES", "23/12/2026 17:16:40", "05/03/2026 0:07:09"},
        {"ru-RU", "23.12.2026 17:16:40", "05.03.2026 0:07:09"},
        {"ja-JP", "2026/12/23 17:16:40", "2026/03/05 0:07:09"},
    };
    for (const Case& c : cases) {
        const Culture culture = Culture::FromName(c.culture);
        EXPECT_EQ(culture.FormatDateTime(afternoon), c.afternoon) << c.culture;
        EXPECT_EQ(culture.FormatDateTime(morning), c.morning) << c.culture;
    }
}

TEST_F(CultureTest, EveryCultureReadsBackWhatItWrote)
{
    // Noon and midnight are both written as 12 on a 12-hour clock and differ only in the
    // designator; 29 February exists only in a leap year.
    const DateTime noon = DateTime::FromParts(2024, 2, 29, 12, 0, 0, 0);
    const DateTime midnight = DateTime::FromParts(2026, 1, 1, 0, 0, 0, 0);
    for (const std::string& name : Culture::Names()) {
        const Culture culture = Culture::FromName(name);
        for (const DateTime& value : {afternoon, morning, noon, midnight}) {
            const auto parsed = culture.ParseDateTime(culture.FormatDateTime(value));
            ASSERT_TRUE(parsed) << name << " " << culture.FormatDateTime(value);
            EXPECT_EQ(*parsed, value) << name << " " << culture.FormatDateTime(value);
            const auto date = culture.ParseShortDate(culture.FormatShortDate(value));
            ASSERT_TRUE(date) << name;
            // A short date carries no time, so only the date part can come back.
            EXPECT_EQ(*date, value.Date()) << name;
        }
    }
}

TEST_F(CultureTest, ParsedTimesTakeTheZoneOffsetAndDropTheFraction)
{
    // Sets the clock two hours ahead of UTC. The text names no zone, so the parsed time has to
    // take its offset from here.
    services.Clock().Set(DateTime::FromParts(2026, 1, 5, 12, 0, 0, 120));
    const Culture culture = Culture::FromName("en-US");
    const auto parsed = culture.ParseDateTime("12/23/2026 5:16:40 PM");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->OffsetMinutes(), 120);
    EXPECT_EQ(parsed->Hour(), 17);
    const DateTime withFraction = DateTime::FromParts(2026, 12, 23, 17, 16, 40, 120, 999);
    // The last argument above adds 999 ticks, which the text cannot hold, so the value read back
    // is smaller by just that much.
    EXPECT_EQ(culture.ParseDateTime(culture.FormatDateTime(withFraction)), withFraction.AddTicks(-999));
}

TEST_F(CultureTest, ParsingIsLenientOnlyAboutDigitsBlanksAndDesignatorCase)
{
    const Culture us = Culture::FromName("en-US");
    const DateTime expected = DateTime::FromParts(2026, 3, 5, 17, 6, 4, 0);
    // Accepted are missing or extra leading zeros, also in minutes and seconds, blanks around and
    // between the parts, and the designator in any case.
    for (const char* text :
         {"3/5/2026 5:06:04 PM", "03/05/2026 05:06:04 PM", " 3/5/2026  5:06:04 pm ", "3/5/2026 5:6:4 Pm"}) {
        EXPECT_EQ(us.ParseDateTime(text), expected) << text;
    }
}

TEST_F(CultureTest, TextOfAnotherCultureOrBrokenTextGivesNothing)
{
    struct Case {
        const char* culture;
        const char* text;
    };
    // Each text breaks one rule: field order, the separator, the four-digit year, the hour range
    // (1 to 12 with a designator, at most 23 without), a real calendar day, a time after the date,
    // or nothing following it.
    const Case cases[] = {
        {"en-US", "23/12/2026 5:16:40 PM"}, // day where the month belongs
        {"en-US", "12/23/2026 17:16:40"},   // no designator
        {"en-US", "12/23/2026 13:16:40 PM"},      {"en-US", "12/23/2026 0:16:40 AM"},
        {"en-US", "2/30/2026 5:16:40 PM"},        {"en-US", "12/23/2026"},
        {"en-US", "12/23/2026 5:16:40 PM extra"}, {"en-US", ""},
        {"de-DE", "12/23/2026 5:16:40 PM"},       {"de-DE", "23.12.2026 25:16:40"},
        {"de-DE", "23.12.26 17:16:40"},           {"en-GB", "23.12.2026 17:16:40"},
        {"ja-JP", "23/12/2026 17:16:40"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Culture::FromName(c.culture).ParseDateTime(c.text)) << c.culture << " " << c.text;
    }
}

TEST_F(CultureTest, ShortDateStandsAlone)
{
    EXPECT_EQ(Culture::FromName("en-US").FormatShortDate(afternoon), "12/23/2026");
    EXPECT_EQ(Culture::FromName("de-DE").FormatShortDate(morning), "05.03.2026");
    // The short form refuses a text with a time behind the date and does not just read its first
    // part.
    EXPECT_FALSE(Culture::FromName("en-US").ParseShortDate("12/23/2026 5:16:40 PM"));
}

TEST_F(CultureTest, NumbersUseTheCultureDecimalSeparator)
{
    struct Case {
        const char* culture;
        float value;
        const char* expected;
    };
    // Numbers come out in their short form: 0.99f gives 0.99 without the digits of its binary
    // rounding, 5 has no separator, and 1e20 switches to an exponent.
    for (const Case& c : {Case{"en-US", 0.99f, "0.99"}, Case{"de-DE", 0.99f, "0,99"}, Case{"en-US", 5.0f, "5"},
                          Case{"ru-RU", -12.5f, "-12,5"}, Case{"en-US", 1e20f, "1E+20"}}) {
        EXPECT_EQ(Culture::FromName(c.culture).FormatNumber(c.value), c.expected) << c.culture;
    }
}

TEST_F(CultureTest, LocaleNamesMapToCultures)
{
    struct Case {
        const char* locale;
        const char* culture;
    };
    // The encoding after the dot and the modifier after @ are ignored. A region without a culture
    // of its own falls back to its language, as de_AT does to de-DE, and an unknown language to
    // en-US. A name already written with a hyphen works too.
    for (const Case& c : {Case{"de_DE.UTF-8", "de-DE"}, Case{"en_GB.utf8", "en-GB"}, Case{"fr_FR@euro", "fr-FR"},
                          Case{"de_AT.UTF-8", "de-DE"}, Case{"en_AU.UTF-8", "en-US"}, Case{"C.UTF-8", "en-US"},
                          Case{"POSIX", "en-US"}, Case{"", "en-US"}, Case{"xx_YY", "en-US"}, Case{"ja-JP", "ja-JP"}}) {
        EXPECT_EQ(Culture::FromLocaleName(c.locale).Name(), c.culture) << c.locale;
    }
}

TEST_F(CultureTest, UnknownNameIsOutOfRange)
{
    // FromName throws for an unknown name, while Find returns nothing. The lookup is
    // case-sensitive, so en-us does not find en-US.
    EXPECT_THROW(Culture::FromName("xx-YY"), std::out_of_range);
    EXPECT_FALSE(Culture::Find("en-us"));
}

TEST_F(CultureTest, TestServicesStartInEnUsAndCanSwitch)
{
    EXPECT_EQ(Engine::Services::CurrentCulture().Name(), "en-US");
    services.SetCulture("de-DE");
    // The static accessor follows the switch at once, so code that asks Services sees the new
    // culture.
    EXPECT_EQ(Engine::Services::CurrentCulture().FormatDateTime(afternoon), "23.12.2026 17:16:40");
}

TEST_F(CultureTest, StoredDatesRoundTripAndAreSaved)
{
    Engine::StoredDate::WriteDateTime("FirstLaunch", afternoon);
    // The date is stored as text of the current culture, here en-US, and not as a number.
    EXPECT_EQ(services.Store().GetString("FirstLaunch"), "12/23/2026 5:16:40 PM");
    // Writing a date also saves the store, with no separate call.
    EXPECT_TRUE(services.Store().IsSaved());
    EXPECT_EQ(Engine::StoredDate::ReadDateTime("FirstLaunch"), afternoon);
    Engine::StoredDate::WriteShortDate("RTD", afternoon);
    EXPECT_EQ(services.Store().GetString("RTD"), "12/23/2026");
    EXPECT_EQ(Engine::StoredDate::ReadShortDate("RTD"), afternoon.Date());
}

TEST_F(CultureTest, AStoredDateOfAnotherCultureReadsAsAbsentWithAWarning)
{
    Engine::StoredDate::WriteDateTime("FirstLaunch", afternoon);
    services.SetCulture("de-DE");
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::StoredDate::ReadDateTime("FirstLaunch"));
    // The warning names both the key and the text that could not be read.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"FirstLaunch\" = \"12/23/2026 5:16:40 PM\""));
    // A failed read leaves the stored text alone, so it can still be read after switching back.
    EXPECT_EQ(services.Store().GetString("FirstLaunch"), "12/23/2026 5:16:40 PM");
}

TEST_F(CultureTest, AbsentOrEmptyStoredDatesAreQuietlyAbsent)
{
    // Starts capturing before the reads, so that a warning from either would be counted. One key
    // holds an empty text and the other was never written; both count as having no date.
    Engine::LogCapture log;
    services.Store().SetString("QuestTime", "");
    EXPECT_FALSE(Engine::StoredDate::ReadDateTime("QuestTime"));
    EXPECT_FALSE(Engine::StoredDate::ReadShortDate("RTD"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}
