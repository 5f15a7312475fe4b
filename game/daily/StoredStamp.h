#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string_view>

namespace Development::Daily {

// The time stamps of the daily ladder and the boards, kept in the store as
// text of the device's culture (its general date and time form).
class StoredStamp {
public:
    enum class Found { Absent, Read, Damaged };

    struct Reading {
        Found Status = Found::Absent;
        Engine::DateTime Value;
    };

    // A text the culture cannot read (another language since, or damage) is
    // kept aside under "<key>.corrupt-<date>-<time>" with one warning and
    // reads as Damaged, so that its feature starts afresh.
    static Reading Read(std::string_view key);
    static void Write(std::string_view key, const Engine::DateTime& value);
};

} // namespace Development::Daily
