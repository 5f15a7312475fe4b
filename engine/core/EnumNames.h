#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Name table of an enumeration, specialised next to the enumeration:
//   template <> struct EnumNames<Color> {
//       static constexpr std::array<std::pair<Color, std::string_view>, 2> Entries{{{Color::Red, "Red"}, ...}};
//   };
// Data files and stored values name enumeration values through it.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    EnumNames<E>::Entries;
};

template <NamedEnum E>
std::string_view EnumToString(E value)
{
    for (const auto& [entry, name] : EnumNames<E>::Entries) {
        if (entry == value) {
            return name;
        }
    }
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view name)
{
    for (const auto& [entry, entryName] : EnumNames<E>::Entries) {
        if (entryName == name) {
            return entry;
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromValue(long long value)
{
    for (const auto& [entry, name] : EnumNames<E>::Entries) {
        if (static_cast<long long>(entry) == value) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace Engine
