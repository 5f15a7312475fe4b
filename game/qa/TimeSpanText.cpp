/*
 * Writes a number of seconds as text, in a fixed form or in a shorter one that follows a culture.
 * Split breaks the time into a sign and whole-number parts, which both forms then join in their
 * own way.
 */
#include "game/qa/TimeSpanText.h"

#include "engine/core/Format.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdint>

namespace Development::Qa::MatchMeter {

namespace {

struct Parts {
    bool Negative = false;
    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
    int64_t Ticks = 0; // the part of the second
};

Parts Split(double seconds)
{
    // Rounding to whole ticks comes first, so that a carry reaches the larger parts: 59.99999999 s
    // becomes one minute and not 59 s with a fraction. A negative time too small for one tick
    // becomes zero and gets no sign.
    const auto ticks =
        static_cast<int64_t>(std::llround(seconds * static_cast<double>(Engine::DateTime::TicksPerSecond)));
    Parts parts;
    parts.Negative = ticks < 0;
    const int64_t whole = parts.Negative ? -ticks : ticks;
    parts.Ticks = whole % Engine::DateTime::TicksPerSecond;
    // 90061.5 s gives 1 day, 1 hour, 1 minute and 1 second, with half a second left in Ticks.
    const int64_t allSeconds = whole / Engine::DateTime::TicksPerSecond;
    parts.Seconds = allSeconds % 60;
    parts.Minutes = allSeconds / 60 % 60;
    parts.Hours = allSeconds / 3600 % 24;
    parts.Days = allSeconds / 86400;
    return parts;
}

// The fraction's seven digits, without trailing zeros.
std::string TrimmedFraction(int64_t ticks)
{
    std::string digits = Engine::Format("{:07}", ticks);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

char DecimalSeparator(const Engine::Culture& culture)
{
    // Takes the mark from a formatted 0.5: "0,5" gives a comma. Only one byte is read, and a text
    // shorter than two falls back to a point.
    const std::string half = culture.FormatNumber(0.5f);
    return half.size() > 1 ? half[1] : '.';
}

} // namespace

std::string TimeSpanText::Constant(double seconds)
{
    const Parts parts = Split(seconds);
    std::string text = parts.Negative ? "-" : "";
    if (parts.Days > 0) {
        text += Engine::Format("{}.", parts.Days);
    }
    text += Engine::Format("{:02}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds);
    if (parts.Ticks > 0) {
        text += Engine::Format(".{:07}", parts.Ticks);
    }
    return text;
}

std::string TimeSpanText::ShortGeneral(double seconds, const Engine::Culture& culture)
{
    const Parts parts = Split(seconds);
    std::string text = parts.Negative ? "-" : "";
    if (parts.Days > 0) {
        text += Engine::Format("{}:", parts.Days);
    }
    text += Engine::Format("{}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds);
    // A fraction of zero drops the separator too; above zero, trimming leaves at least one digit.
    if (parts.Ticks > 0) {
        text += DecimalSeparator(culture) + TrimmedFraction(parts.Ticks);
    }
    return text;
}

} // namespace Development::Qa::MatchMeter
