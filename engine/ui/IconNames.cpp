/*
 * Translates an icon name into the code point of its glyph. The name is looked up in a fixed table
 * first, and text that is not in the table is then read as a hexadecimal code point. Both routes
 * give nullopt or a non-zero value, so a caller can keep 0 for "no icon", as Image does.
 */
#include "engine/ui/IconNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {

namespace {

// The icons a game screen tends to need; any other one is reachable by code point.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 82> Icons{{
    {"arrow-left", 0xf060},    {"arrow-right", 0xf061},
    {"arrow-up", 0xf062},      {"arrows-h", 0xf07e},
    {"ban", 0xf05e},           {"bars", 0xf0c9},
    {"bolt", 0xf0e7},          {"bomb", 0xf1e2},
    {"bullseye", 0xf140},      {"calendar", 0xf073},
    {"check", 0xf00c},         {"chevron-left", 0xf053},
    {"chevron-right", 0xf054}, {"circle", 0xf111},
    {"circle-o", 0xf10c},      {"circle-o-notch", 0xf1ce},
    {"clock-o", 0xf017},       {"cog", 0xf013},
    {"copy", 0xf0c5},          {"crosshairs", 0xf05b},
    {"database", 0xf1c0},      {"diamond", 0xf219},
    {"dot-circle-o", 0xf192},  {"envelope", 0xf0e0},
    {"exclamation", 0xf12a},   {"exclamation-triangle", 0xf071},
    {"eye", 0xf06e},           {"eye-slash", 0xf070},
    {"film", 0xf008},          {"fire", 0xf06d},
    {"flag", 0xf024},          {"forward", 0xf04e},
    {"frown-o", 0xf119},       {"gamepad", 0xf11b},
    {"gift", 0xf06b},          {"hand-pointer-o", 0xf25a},
    {"heart", 0xf004},         {"heartbeat", 0xf21e},
    {"home", 0xf015},          {"hourglass-half", 0xf252},
    {"info", 0xf129},          {"keyboard-o", 0xf11c},
    {"leaf", 0xf06c},          {"level-up", 0xf148},
    {"line-chart", 0xf201},    {"list", 0xf03a},
    {"lock", 0xf023},          {"magic", 0xf0d0},
    {"medkit", 0xf0fa},        {"minus", 0xf068},
    {"money", 0xf0d6},         {"mouse-pointer", 0xf245},
    {"pause", 0xf04c},         {"paw", 0xf1b0},
    {"pencil", 0xf040},        {"play", 0xf04b},
    {"plus", 0xf067},          {"question", 0xf128},
    {"refresh", 0xf021},       {"rocket", 0xf135},
    {"shield", 0xf132},        {"shopping-cart", 0xf07a},
    {"sign-out", 0xf08b},      {"smile-o", 0xf118},
    {"snowflake-o", 0xf2dc},   {"spinner", 0xf110},
    {"star", 0xf005},          {"star-o", 0xf006},
    {"stop", 0xf04d},          {"tachometer", 0xf0e4},
    {"times", 0xf00d},         {"tint", 0xf043},
    {"trash", 0xf1f8},         {"tree", 0xf1bb},
    {"trophy", 0xf091},        {"usd", 0xf155},
    {"user", 0xf007},          {"user-plus", 0xf234},
    {"user-secret", 0xf21b},   {"users", 0xf0c0},
    {"volume-off", 0xf026},    {"volume-up", 0xf028},
}};

// Accepts hexadecimal digits with at most one prefix, and only values from 0xe000 to 0xf8ff.
// "U+F004" loses its prefix and gives 0xf004; "f" parses as 15 and is refused for its range.
std::optional<std::uint32_t> ParseCodePoint(std::string_view text)
{
    // std::from_chars does not skip a "0x" or "U+" itself, so the prefix has to go first. The
    // break stops after one, so a doubled prefix fails to parse.
    for (const std::string_view prefix : {"0x", "U+", "u+"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    }
    std::uint32_t value = 0;
    // Parsing stops at the first character that is not a hex digit, so `end` must reach the end of
    // the text: "f004z" stops at the z and is refused. Too many digits for 32 bits are reported
    // through `error`, and a bare "0x" is empty by now.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Font Awesome keeps its icons in the private use area.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0xe000 || value > 0xf8ff) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::uint32_t> IconCodePoint(std::string_view name)
{
    // The comparison is exact, so "Heart" does not match "heart"; it falls through to the parser,
    // which refuses it.
    for (const auto& [iconName, codePoint] : Icons) {
        if (iconName == name) {
            return codePoint;
        }
    }
    return ParseCodePoint(name);
}

} // namespace Engine
