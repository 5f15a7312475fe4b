#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>

namespace Engine {

// Text formatting with "{}" placeholders, for log lines and error messages.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args)
{
    return fmt::format(format, std::forward<Args>(args)...);
}

namespace Detail {

// How much of a text cut at `size` bytes is whole UTF-8 characters.
inline size_t WholeCharacters(const char* text, size_t size)
{
    size_t lead = size;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0u) == 0x80u) {
        --lead;
    }
    if (lead == 0) {
        return size;
    }
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const size_t length = first < 0xC0u ? 1 : first < 0xE0u ? 2 : first < 0xF0u ? 3 : 4;
    return size - (lead - 1) < length ? lead - 1 : size;
}

} // namespace Detail

// The same into a buffer of the caller's, without allocating, for text remade
// while a match runs. Text that does not fit is cut after its last whole
// UTF-8 character.
template <size_t N, class... Args>
std::string_view FormatInto(std::array<char, N>& buffer, fmt::format_string<Args...> format, Args&&... args)
{
    const size_t full = fmt::format_to_n(buffer.data(), N, format, std::forward<Args>(args)...).size;
    return {buffer.data(), full <= N ? full : Detail::WholeCharacters(buffer.data(), N)};
}

} // namespace Engine
