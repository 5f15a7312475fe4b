/*
 * Formats and parses dates and formats numbers by the rules of one row in a fixed culture table. A
 * lookup by name, locale or environment picks the row, and the constructor builds the short, long
 * and combined patterns from it. Parsing runs a pattern to get fields, turns them into wall-clock
 * ticks and asks an IClock for the offset; text that gives no fields yields an empty result.
 */
#include "engine/platform/Culture.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Services.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace Engine {

struct Culture::Definition {
    const char* Name;
    const char* ShortDate;
    const char* LongTime;
    const char* Am;
    const char* Pm;
    char DecimalSeparator;
};

// The first culture of each language stands for that language's unknown regions.
std::span<const Culture::Definition> Culture::Definitions()
{
    // Row order matters: the fallbacks in FromLocaleName take the first row that fits, so en-US
    // has to stay first in the table and ahead of en-GB.
    static const std::array<Definition, 8> Table{{
        {"en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM", '.'},
        {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "am", "pm", '.'},
        {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "", "", ','},
        {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "", "", ','},
        {"es-ES", "dd/MM/yyyy", "H:mm:ss", "a. m.", "p. m.", ','},
        {"pt-BR", "dd/MM/yyyy", "HH:mm:ss", "", "", ','},
        {"ru-RU", "dd.MM.yyyy", "H:mm:ss", "", "", ','},
        {"ja-JP", "yyyy/MM/dd", "H:mm:ss", "午前", "午後", '.'},
    }};
    return Table;
}

namespace {

const char* EnvironmentLocale()
{
    // Earlier variables win, and one that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

} // namespace

// The general pattern is the two texts joined by a space, so en-US gets "M/d/yyyy h:mm:ss tt".
Culture::Culture(const Definition& definition)
    : name(definition.Name), shortDate(definition.ShortDate, definition.Am, definition.Pm),
      longTime(definition.LongTime, definition.Am, definition.Pm),
      general(std::string(definition.ShortDate) + " " + definition.LongTime, definition.Am, definition.Pm),
      decimalSeparator(definition.DecimalSeparator)
{
}

std::optional<Culture> Culture::Find(std::string_view name)
{
    // The match is exact, including case and the hyphen; FromLocaleName rewrites locale names to
    // this form first.
    for (const Definition& definition : Definitions()) {
        if (name == definition.Name) {
            return Culture(definition);
        }
    }
    return std::nullopt;
}

Culture Culture::FromName(std::string_view name)
{
    auto culture = Find(name);
    if (!culture) {
        throw std::out_of_range(std::string(name));
    }
    return *culture;
}

Culture Culture::FromLocaleName(std::string_view localeName)
{
    // Drops the encoding and modifier: "de_DE.UTF-8" becomes "de_DE", and the loop then makes it
    // "de-DE". Without either mark the whole name is kept.
    std::string tag(localeName.substr(0, localeName.find_first_of(".@")));
    for (char& c : tag) {
        c = c == '_' ? '-' : c;
    }
    if (auto exact = Find(tag)) {
        return *exact;
    }
    const std::string language = tag.substr(0, tag.find('-'));
    for (const Definition& definition : Definitions()) {
        // The length test keeps an empty language from matching the first row, as every string
        // starts with an empty one. "en_AU" gives "en" and lands on en-US.
        if (language.size() == 2 && std::string_view(definition.Name).starts_with(language)) {
            return Culture(definition);
        }
    }
    // Names such as "C" or an empty locale match no row and end up here, with en-US.
    return Culture(Definitions()[0]);
}

Culture Culture::FromEnvironment()
{
    return FromLocaleName(EnvironmentLocale());
}

std::vector<std::string> Culture::Names()
{
    std::vector<std::string> names;
    for (const Definition& definition : Definitions()) {
        names.emplace_back(definition.Name);
    }
    return names;
}

std::string Culture::FormatDateTime(const DateTime& value) const
{
    return general.Format(value);
}

std::optional<DateTime> Culture::ToLocal(const std::optional<DateTimeFields>& fields, const IClock& zone)
{
    if (!fields) {
        return std::nullopt;
    }
    // FromParts is used only to count the ticks. Its default offset of zero is dropped, and the
    // zone supplies the offset that belongs to this reading.
    const DateTime wall =
        DateTime::FromParts(fields->Year, fields->Month, fields->Day, fields->Hour, fields->Minute, fields->Second);
    return zone.FromLocalWallClock(wall.Ticks());
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text, const IClock& zone) const
{
    return ToLocal(general.Parse(text), zone);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const
{
    return ParseDateTime(text, Services::Clock());
}

std::string Culture::FormatShortDate(const DateTime& value) const
{
    return shortDate.Format(value);
}

std::optional<DateTime> Culture::ParseShortDate(std::string_view text, const IClock& zone) const
{
    // A date pattern sets no time, and the clock then attaches the offset for that day.
    return ToLocal(shortDate.Parse(text), zone);
}

std::optional<DateTime> Culture::ParseShortDate(std::string_view text) const
{
    return ParseShortDate(text, Services::Clock());
}

std::string Culture::FormatNumber(float value) const
{
    std::array<char, 64> buffer{};
    // to_chars ignores the C locale and writes '.', so the loop below has one known separator to
    // replace. In de-DE 0.5 becomes "0,5", and an exponent is written with a capital, as in
    // "1E+20".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        } else if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

} // namespace Engine
