#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/DateTimePattern.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IClock;

// A device culture: how it writes dates, times and numbers. Dates go through
// its general date and time form (short date, a space, long time) and read back
// with the same culture. A text that does not parse gives nothing, never an
// exception, so callers can treat it as absent.
class Culture {
public:
    // Throws std::out_of_range for a name not in Names().
    static Culture FromName(std::string_view name);
    static std::optional<Culture> Find(std::string_view name);
    // From LC_ALL, LC_TIME or LANG ("de_DE.UTF-8" is "de-DE"); en-US when none is known.
    static Culture FromEnvironment();
    static Culture FromLocaleName(std::string_view localeName);
    static std::vector<std::string> Names();

    const std::string& Name() const { return name; }
    const std::string& ShortDatePattern() const { return shortDate.Text(); }
    const std::string& LongTimePattern() const { return longTime.Text(); }

    std::string FormatDateTime(const DateTime& value) const;
    // The wall-clock reading gets the offset the zone has then; the overload
    // without a zone uses the installed device clock.
    std::optional<DateTime> ParseDateTime(std::string_view text) const;
    std::optional<DateTime> ParseDateTime(std::string_view text, const IClock& zone) const;

    std::string FormatShortDate(const DateTime& value) const;
    // Midnight of the date read.
    std::optional<DateTime> ParseShortDate(std::string_view text) const;
    std::optional<DateTime> ParseShortDate(std::string_view text, const IClock& zone) const;

    // Shortest text that reads back as the same float, with this culture's decimal separator.
    std::string FormatNumber(float value) const;

private:
    struct Definition;
    static std::span<const Definition> Definitions();
    explicit Culture(const Definition& definition);
    static std::optional<DateTime> ToLocal(const std::optional<DateTimeFields>& fields, const IClock& zone);

    std::string name;
    DateTimePattern shortDate;
    DateTimePattern longTime;
    DateTimePattern general;
    char decimalSeparator;
};

} // namespace Engine
