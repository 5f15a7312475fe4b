#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Development::Profile {

// Character counting on UTF-8 text, so that a cut never splits a letter.
// A byte that does not start a well-formed sequence counts as one character
// and is kept as it is.
class Utf8Text {
public:
    static size_t CountCharacters(std::string_view text);
    // The first `count` characters of `text` (all of it when shorter).
    static std::string FirstCharacters(std::string_view text, size_t count);

private:
    // Length in bytes of the character starting at `position`.
    static size_t CharacterLength(std::string_view text, size_t position);
};

} // namespace Development::Profile
