/*
 * Judges a typed value by parsing it with from_chars and demanding that the parse use up the whole
 * text, then answers with an empty text or a complaint quoting the value.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace App {

std::string OptionChecks::Seed(const std::string& text)
{
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters show in stop: "12x" parses as 12 but stops at the x.
    if (text.empty() || error != std::errc() || stop != end) {
        return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) + ", not \"" +
               text + "\"";
    }
    return {};
}

std::string OptionChecks::Seconds(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // NaN compares false with 0, so the sign test alone would let it pass.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0) {
        return "must be a number of seconds, 0 or more, not \"" + text + "\"";
    }
    return {};
}

std::string OptionChecks::NotEmpty(const std::string& text)
{
    return text.empty() ? "must name a folder, not be empty" : std::string();
}

} // namespace App
