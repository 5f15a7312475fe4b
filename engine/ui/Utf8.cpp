/*
 * Walks, counts and edits UTF-8 text by character instead of by byte. CharacterLength is the one
 * judge of what is well-formed, and the other public functions build on it, stepping a single byte
 * whenever it returns 0, so malformed text still makes progress.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out: they could only begin overlong forms of one-byte characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Expects one complete sequence, never an empty view; CharacterLength checks the lead and
// continuation bytes before calling it.
std::uint32_t Decode(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead;
    }
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three
    // or four bytes. For C3 A9, 0xC3 gives 3, and 3 * 64 + 0x29 is 0xE9.
    std::uint32_t value = lead & (0x7F >> character.size());
    for (size_t i = 1; i < character.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return value;
}

bool IsValidScalar(std::uint32_t value, size_t length)
{
    // Indexed by sequence length: the smallest value that needs that many bytes. E0 80 80 decodes
    // to 0, below 0x800, and is refused as overlong.
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return value >= Smallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

bool IsControl(std::uint32_t value)
{
    return value < 0x20 || (value >= 0x7F && value < 0xA0);
}

} // namespace

size_t CharacterLength(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    const size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return IsValidScalar(Decode(text.substr(0, length)), length) ? length : 0;
}

size_t CountCharacters(std::string_view text)
{
    size_t count = 0;
    while (!text.empty()) {
        const size_t length = CharacterLength(text);
        text.remove_prefix(length == 0 ? 1 : length);
        ++count;
    }
    return count;
}

void Truncate(std::string& text, size_t limit)
{
    std::string_view rest = text;
    for (size_t kept = 0; kept < limit && !rest.empty(); ++kept) {
        const size_t length = CharacterLength(rest);
        rest.remove_prefix(length == 0 ? 1 : length);
    }
    // What is left in rest is the part beyond the limit, so the cut falls between characters.
    text.resize(text.size() - rest.size());
}

void RemoveLast(std::string& text)
{
    if (text.empty()) {
        return;
    }
    // Step back over continuation bytes to the start of the last character,
    // unless they do not form one with their lead byte.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    const size_t length = CharacterLength(std::string_view(text).substr(start));
    // The sequence must reach exactly to the end of the text to go as a whole. For "a" followed by
    // a stray 0x80, the length is 1 but two bytes remain, so only the stray byte is removed.
    text.resize(length == text.size() - start ? start : text.size() - 1);
}

bool AppendTyped(std::string& text, std::string_view typed, size_t limit)
{
    bool added = false;
    // Counting walks the whole text, so it is skipped when there is no limit.
    size_t count = limit > 0 ? CountCharacters(text) : 0;
    while (!typed.empty() && (limit == 0 || count < limit)) {
        const size_t length = CharacterLength(typed);
        if (length > 0 && !IsControl(Decode(typed.substr(0, length)))) {
            text.append(typed.substr(0, length));
            ++count;
            added = true;
        }
        // Rejected input is stepped over without using up the limit, so valid characters after it
        // are still added.
        typed.remove_prefix(length == 0 ? 1 : length);
    }
    return added;
}

} // namespace Engine::Utf8
