#pragma once

#include <string>

namespace App {

// Checks of command-line values that CLI11's own validators let through, for
// any option to reuse: `->check(CLI::Validator(OptionChecks::Seed, "SEED"))`.
// Each returns an empty text when the value is acceptable, else one line
// saying what it must be (CLI11 puts the option's name before it).
struct OptionChecks {
    // A whole number from 0 to 2^64 - 1, written in decimal: no sign, no
    // wrapping of "-1", no silent clamping of a larger number.
    static std::string Seed(const std::string& text);
    // A finite number of seconds, 0 or more ("nan" and "inf" are refused).
    static std::string Seconds(const std::string& text);
    // Anything but the empty text ("" would mean the working folder).
    static std::string NotEmpty(const std::string& text);
};

} // namespace App
