#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string_view>

namespace Engine {

// Dates kept in the installed key-value store as text of the device's current
// culture (general date and time form, or short date), read back with the
// culture then in force. A stored text that culture cannot read (the device's
// language or region changed since) logs a warning and reads as absent, so
// that it never stops the game; the stored text is left as it is.
class StoredDate {
public:
    // Nothing when the key is absent, empty or unreadable.
    static std::optional<DateTime> ReadDateTime(std::string_view key);
    // Writes the general form and saves the store.
    static void WriteDateTime(std::string_view key, const DateTime& value);

    // Midnight of the stored short date; nothing when absent, empty or unreadable.
    static std::optional<DateTime> ReadShortDate(std::string_view key);
    // Writes the short date and saves the store.
    static void WriteShortDate(std::string_view key, const DateTime& value);
};

} // namespace Engine
