/*
 * Converts between Key values and their names through one table indexed by the enum's number. Both
 * directions depend on the table having the same order as Key, so a key added to the enum needs
 * its name at the same position. An array with too few names still compiles and leaves empty
 * entries at its end, and swapped names are not noticed either.
 */
#include "engine/input/Key.h"

#include <array>

namespace Engine {

namespace {

// In the order of Key.
constexpr std::array<std::string_view, KeyCount> KeyNames{"Unknown",    "A",           "B",
                                                          "C",          "D",           "E",
                                                          "F",          "G",           "H",
                                                          "I",          "J",           "K",
                                                          "L",          "M",           "N",
                                                          "O",          "P",           "Q",
                                                          "R",          "S",           "T",
                                                          "U",          "V",           "W",
                                                          "X",          "Y",           "Z",
                                                          "Digit0",     "Digit1",      "Digit2",
                                                          "Digit3",     "Digit4",      "Digit5",
                                                          "Digit6",     "Digit7",      "Digit8",
                                                          "Digit9",     "Space",       "Enter",
                                                          "Escape",     "Backspace",   "Tab",
                                                          "Delete",     "Left",        "Right",
                                                          "Up",         "Down",        "LeftShift",
                                                          "RightShift", "LeftControl", "RightControl",
                                                          "LeftAlt",    "RightAlt",    "F1",
                                                          "F2",         "F3",          "F4",
                                                          "F5",         "F6",          "F7",
                                                          "F8",         "F9",          "F10",
                                                          "F11",        "F12"};

} // namespace

// The match is exact and case-sensitive: "Digit1" is found at index 28 and cast to Key::Digit1,
// while "digit1" gives Unknown.
Key KeyFromName(std::string_view name)
{
    // Starts at 1 because entry 0 is Unknown, which is also the result when nothing matches.
    for (size_t i = 1; i < KeyNames.size(); ++i) {
        if (KeyNames[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return Key::Unknown;
}

std::string_view KeyName(Key key)
{
    const auto index = static_cast<size_t>(key);
    // Key::Count and values beyond it lie outside the table and read as "Unknown". The view points
    // at a string literal, so it stays valid for the whole run.
    return index < KeyNames.size() ? KeyNames[index] : KeyNames[0];
}

} // namespace Engine
