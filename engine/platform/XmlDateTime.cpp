/*
 * Turns a DateTime into XML Schema text and back. Parse moves a Scanner once over the trimmed
 * text, from the year to the offset, and gives up at the first piece that does not fit. The parts
 * then have to form a valid DateTime, which is put into the given zone. Text with an offset names
 * a fixed moment, while text without one is read as the zone's own wall clock.
 */
#include "engine/platform/XmlDateTime.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Services.h"

#include "engine/core/Format.h"

#include <cctype>
#include <cstdlib>

namespace Engine {

namespace {

// Reads a text from left to right through one position. A failed Next leaves the position alone,
// so another character can be tried; a failed Digits may have moved it, so the caller has to give
// up.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    bool Next(char c)
    {
        if (position < text.size() && text[position] == c) {
            ++position;
            return true;
        }
        return false;
    }
    char Peek() const { return position < text.size() ? text[position] : '\0'; }

    bool Digits(size_t count, int& value)
    {
        value = 0;
        for (size_t i = 0; i < count; ++i, ++position) {
            // The cast is needed because isdigit is undefined for negative values other than EOF,
            // which a char above 127 can become.
            if (position >= text.size() || !std::isdigit(static_cast<unsigned char>(text[position]))) {
                return false;
            }
            value = value * 10 + (text[position] - '0');
        }
        return true;
    }

    // One or more digits read as a fraction of a second, in ticks.
    bool Fraction(int64_t& ticks)
    {
        ticks = 0;
        int64_t scale = DateTime::TicksPerSecond;
        const size_t start = position;
        while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
            // Each digit is worth a tenth of the one before. With seven digits to a second, ".25"
            // adds 2 * 1,000,000 and 5 * 100,000, which makes 2,500,000 ticks. From the eighth
            // digit on the scale is 0, so more digits are passed over without effect.
            scale /= 10;
            ticks += (text[position] - '0') * scale;
            ++position;
        }
        return position > start;
    }

private:
    std::string_view text;
    size_t position = 0;
};

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads "Z", "+hh:mm" or "-hh:mm" into minutes; false for anything else.
bool ReadOffset(Scanner& scanner, int& offsetMinutes)
{
    if (scanner.Next('Z')) {
        offsetMinutes = 0;
        return true;
    }
    // Looked at before Next moves past it, since Next does not tell which sign it took.
    const char sign = scanner.Peek();
    if (!scanner.Next('+') && !scanner.Next('-')) {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (!scanner.Digits(2, hours) || !scanner.Next(':') || !scanner.Digits(2, minutes) || minutes >= 60) {
        return false;
    }
    // The sign covers hours and minutes alike: "-03:30" gives -(3 * 60 + 30) = -210.
    offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

} // namespace

std::string XmlDateTime::Format(const DateTime& value)
{
    std::string text = Engine::Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(),
                                      value.Hour(), value.Minute(), value.Second());
    if (value.FractionTicks() != 0) {
        std::string fraction = Engine::Format("{:07}", value.FractionTicks());
        // 2,500,000 ticks are padded to "2500000" and cut to "25". The check for zero above
        // ensures that a digit is left after the dot.
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += '.';
        text += fraction;
    }
    const int offset = value.OffsetMinutes();
    // The sign is written apart from the numbers, because -30 minutes has 0 hours and would lose
    // it otherwise; it becomes "-00:30".
    text += Engine::Format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    return text;
}

std::optional<DateTime> XmlDateTime::Parse(std::string_view text, const IClock& zone)
{
    Scanner scanner(Trimmed(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool dateAndTime = scanner.Digits(4, year) && scanner.Next('-') && scanner.Digits(2, month) &&
                             scanner.Next('-') && scanner.Digits(2, day) && scanner.Next('T') &&
                             scanner.Digits(2, hour) && scanner.Next(':') && scanner.Digits(2, minute) &&
                             scanner.Next(':') && scanner.Digits(2, second);
    int64_t fraction = 0;
    // A dot needs at least one digit after it; without a dot the fraction stays 0.
    if (!dateAndTime || (scanner.Next('.') && !scanner.Fraction(fraction))) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    // Whatever is left here has to be an offset, and nothing may follow it.
    const bool hasOffset = !scanner.AtEnd();
    if ((hasOffset && !ReadOffset(scanner, offsetMinutes)) || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // Until here only the number of digits was checked, so a month of 13 gets this far.
    const auto value = DateTime::TryFromParts(year, month, day, hour, minute, second, offsetMinutes, fraction);
    if (!value) {
        return std::nullopt;
    }
    // Without an offset the value was built with offset 0, so its ticks are the reading as
    // written.
    return hasOffset ? zone.ToLocal(*value) : zone.FromLocalWallClock(value->Ticks());
}

std::optional<DateTime> XmlDateTime::Parse(std::string_view text)
{
    return Parse(text, Services::Clock());
}

} // namespace Engine
