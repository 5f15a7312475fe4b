/*
 * Ties enumeration values and keys to the words that data files use for them. The two EnumNames
 * tables pair each listed value with its text, while FieldTraits<Key> turns a name into a key
 * through KeyFromName and rejects names it does not know. Changing a string here changes what
 * existing data files must contain.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/input/Key.h"
#include "engine/render/UiDrawList.h"

#include <array>
#include <string_view>
#include <utility>

// How data files name the drawing enumerations and keys the widgets use.
namespace Engine {

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<TextAnchor, std::string_view>, 9> Entries{{
        {TextAnchor::UpperLeft, "UpperLeft"},
        {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},
        {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"},
        {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},
        {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    }};
};

template <>
struct EnumNames<UiFillMethod> {
    // The array size is written out, so a new entry needs the count raised as well. Radial360 is
    // spelled "Radial" in files.
    static constexpr std::array<std::pair<UiFillMethod, std::string_view>, 4> Entries{{
        {UiFillMethod::None, "None"},
        {UiFillMethod::Horizontal, "Horizontal"},
        {UiFillMethod::Vertical, "Vertical"},
        {UiFillMethod::Radial360, "Radial"},
    }};
};

// A key by its name ("F", "Space", "Escape"); "" is no key.
template <>
struct FieldTraits<Key> {
    static void Read(Key& out, const DataValue& value, ReadContext&)
    {
        const std::string& name = value.AsString();
        out = name.empty() ? Key::Unknown : KeyFromName(name);
        // Unknown is a valid result only for an empty name; a misspelt one stops the load instead
        // of quietly leaving the control without a key.
        if (out == Key::Unknown && !name.empty()) {
            throw DataError("unknown key \"" + name + "\"");
        }
    }
    static void Copy(const Key& source, Key& target, const CloneContext&) { target = source; }
};

} // namespace Engine
