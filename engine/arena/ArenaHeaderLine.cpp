/*
 * Checks the words of one header line and turns them into numbers, reporting faults with the
 * line's number but no file name.
 */
#include "engine/arena/ArenaHeaderLine.h"

#include "engine/arena/ArenaFormatError.h"
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace Engine {

void ArenaHeaderLine::ExpectWords(size_t count, std::string_view usage) const
{
    if (Words.size() != count) {
        Fail(Format("expected '{}'", usage));
    }
}

float ArenaHeaderLine::Number(size_t index, std::string_view what) const
{
    // An index past the last word reads as an empty word, which is then reported as a fault.
    const std::string_view word = index < Words.size() ? std::string_view(Words[index]) : std::string_view();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "3m" is refused; isfinite refuses "inf" and "nan", which
    // from_chars accepts.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Fail(Format("{}: expected a number, got '{}'", what, word));
    }
    return value;
}

void ArenaHeaderLine::Fail(std::string reason) const
{
    ArenaFormatError::Throw(Line, std::move(reason));
}

} // namespace Engine
