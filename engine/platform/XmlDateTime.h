#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class IClock;

// XML Schema dateTime text as the stored XML files hold it: the local time with
// its UTC offset and up to seven fraction digits, trailing zeros left out, e.g.
// 2026-12-23T17:16:40.1234567+01:00 or 2026-12-23T17:16:40+01:00.
class XmlDateTime {
public:
    static std::string Format(const DateTime& value);
    // Also reads fewer fraction digits (more than seven are cut), "Z" and no
    // offset (a wall-clock reading of the zone). The result is shown in the
    // zone's local time; the overload without a zone uses the device clock.
    // Nothing for text that is not such a dateTime.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> Parse(std::string_view text, const IClock& zone);
};

} // namespace Engine
