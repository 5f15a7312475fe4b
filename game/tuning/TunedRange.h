#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Development::Tuning {

// The values a tuned number may take, both ends included, found by its remote
// key. The bounds keep the game sound rather than balanced: counts are not
// negative and at least 1 where 0 leaves nothing to fire or divides, damage
// stays far from where sums and multipliers overflow a 32-bit integer.
struct TunedRange {
    double Lowest = 0;
    double Highest = 0;

    bool Holds(double value) const { return value >= Lowest && value <= Highest; }
    // "1 to 10000".
    std::string Text() const;

    // The range of the value under `key`, or none for a key that may hold any
    // number (and for keys of no number).
    static std::optional<TunedRange> Of(std::string_view key);
};

// A remote value outside its key's range gives the default, with a warning
// naming the key; any other value is returned as it is.
int WithinRange(std::string_view key, int value, int defaultValue);
float WithinRange(std::string_view key, float value, float defaultValue);

// A shipped default outside its key's range throws Engine::DataError naming
// the tuning file and the field; other kinds of value have no range.
void CheckDefault(std::string_view fileName, const char* field, std::string_view key, int value);
void CheckDefault(std::string_view fileName, const char* field, std::string_view key, float value);
template <class T>
void CheckDefault(std::string_view, const char*, std::string_view, const T&)
{
}

} // namespace Development::Tuning
