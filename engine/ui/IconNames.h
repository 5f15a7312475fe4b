#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Font Awesome 4.7 icons by name ("heart", "cog", "spinner"), or by code point
// written as "f004", "0xf004" or "U+F004". Nullopt for anything else.
std::optional<std::uint32_t> IconCodePoint(std::string_view name);

} // namespace Engine
