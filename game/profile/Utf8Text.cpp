/*
 * Walks UTF-8 text one character at a time. CharacterLength measures the sequence at a byte
 * offset, and counting and cutting both step by its result, so they agree on where characters
 * begin.
 */
#include "game/profile/Utf8Text.h"

namespace Development::Profile {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// Bytes a sequence with this lead byte takes, or 0 when it cannot lead one.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80u) {
        return 1;
    }
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only spell ASCII in two
    // bytes, so none of them leads one.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

} // namespace

// The position must lie inside the text. The result is at least 1, which keeps the callers' loops
// moving even over broken bytes.
size_t Utf8Text::CharacterLength(std::string_view text, size_t position)
{
    const size_t length = SequenceLength(static_cast<unsigned char>(text[position]));
    if (length == 0 || position + length > text.size()) {
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[position + i]))) {
            return 1;
        }
    }
    return length;
}

size_t Utf8Text::CountCharacters(std::string_view text)
{
    size_t count = 0;
    for (size_t position = 0; position < text.size(); position += CharacterLength(text, position)) {
        ++count;
    }
    return count;
}

std::string Utf8Text::FirstCharacters(std::string_view text, size_t count)
{
    size_t position = 0;
    for (size_t taken = 0; taken < count && position < text.size(); ++taken) {
        position += CharacterLength(text, position);
    }
    return std::string(text.substr(0, position));
}

} // namespace Development::Profile
