/*
 * Reads and writes JSON texts under keys of the installed store. Reading checks the size, parses,
 * and then hands the value to the caller's converter; an exception at any of these steps sends the
 * text to MoveAside.
 */
#include "engine/platform/StoredJson.h"

#include "engine/platform/JsonFile.h"
#include "engine/platform/Services.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

bool IsBlank(std::string_view text)
{
    // isspace is undefined for negative values, hence unsigned char. Empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Key "a" at 2026-01-05 12:00:00 gives "a.corrupt-20260105-120000"; if that is taken, "-2" is
// added, then "-3".
std::string AsideKey(std::string_view key)
{
    const DateTime now = Services::Clock().Now();
    const std::string base = Format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", key, now.Year(), now.Month(),
                                    now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string candidate = base;
    for (int number = 2; Services::Store().HasKey(candidate); ++number) {
        candidate = Format("{}-{}", base, number);
    }
    return candidate;
}

} // namespace

void StoredJson::ReadInto(std::string_view key, const Limits& limits,
                          const std::function<void(const nlohmann::json&)>& take)
{
    const std::string text = Services::Store().GetString(key);
    if (IsBlank(text)) {
        return;
    }
    try {
        if (text.size() > limits.MaxBytes) {
            throw std::length_error(Format("{} bytes, more than the {} it may hold", text.size(), limits.MaxBytes));
        }
        take(JsonFile::Parse(text, Format("stored key \"{}\"", key)));
    } catch (const std::exception& error) {
        MoveAside(key, error.what());
    }
}

void StoredJson::MoveAside(std::string_view key, std::string_view reason)
{
    IKeyValueStore& store = Services::Store();
    const std::string aside = AsideKey(key);
    // The copy and the removal go into the same save, which the SQLite store commits as one
    // transaction.
    store.SetString(aside, store.GetString(key));
    store.DeleteKey(key);
    store.Save();
    Log::Warning(Format("Stored key \"{}\" is damaged ({}); kept as \"{}\" and starting afresh", key, reason, aside));
}

void StoredJson::Write(std::string_view key, const nlohmann::ordered_json& value)
{
    Stage(key, value);
    Services::Store().Save();
}

void StoredJson::Stage(std::string_view key, const nlohmann::ordered_json& value)
{
    // An indent of -1 gives one compact line. Invalid UTF-8 is replaced rather than making dump
    // throw.
    Services::Store().SetString(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Engine
