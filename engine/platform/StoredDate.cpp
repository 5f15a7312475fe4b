/*
 * Converts dates to and from text in the key-value store, using the culture that Services holds at
 * the time of the call. The public methods differ only in the Culture function they use; Read and
 * Write below do the rest. Store and culture must be installed first, or Services throws.
 */
#include "engine/platform/StoredDate.h"

#include "engine/platform/Services.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

template <class Parse>
std::optional<DateTime> Read(std::string_view key, Parse parse)
{
    const std::string text = Services::Store().GetString(key);
    // Empty text counts as no date and gives no warning, unlike text that fails to parse.
    if (text.empty()) {
        return std::nullopt;
    }
    const Culture& culture = Services::CurrentCulture();
    std::optional<DateTime> value = parse(culture, text);
    if (!value) {
        Log::Warning(Format("Stored date \"{}\" = \"{}\" is not a date in culture {}; treating it as absent", key, text,
                            culture.Name()));
    }
    return value;
}

void Write(std::string_view key, const std::string& text)
{
    IKeyValueStore& store = Services::Store();
    store.SetString(key, text);
    // With the SQLite store this commits every other pending change as well.
    store.Save();
}

} // namespace

std::optional<DateTime> StoredDate::ReadDateTime(std::string_view key)
{
    return Read(key, [](const Culture& culture, const std::string& text) { return culture.ParseDateTime(text); });
}

void StoredDate::WriteDateTime(std::string_view key, const DateTime& value)
{
    Write(key, Services::CurrentCulture().FormatDateTime(value));
}

std::optional<DateTime> StoredDate::ReadShortDate(std::string_view key)
{
    return Read(key, [](const Culture& culture, const std::string& text) { return culture.ParseShortDate(text); });
}

void StoredDate::WriteShortDate(std::string_view key, const DateTime& value)
{
    Write(key, Services::CurrentCulture().FormatShortDate(value));
}

} // namespace Engine
