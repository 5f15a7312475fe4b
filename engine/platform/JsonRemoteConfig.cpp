/*
 * Answers typed lookups from one JSON object held in memory. Each getter finds the key and gives
 * the default silently when it is absent; when the value has the wrong type, all but GetJson log a
 * warning and give the default. Replace swaps in a whole new object only after it has parsed, and
 * SetValue changes a single key. Warnings about the source are held back while they repeat, those
 * about keys are not.
 */
#include "engine/platform/JsonRemoteConfig.h"

#include "engine/platform/FileError.h"
#include "engine/platform/JsonFile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace Engine {

struct JsonRemoteConfig::Values {
    nlohmann::json Object = nlohmann::json::object();

    // The pointer leads into Object, so it holds only until Replace or SetValue changes it. A key
    // holding null is found like any other.
    const nlohmann::json* Find(std::string_view key) const
    {
        const auto found = Object.find(key);
        return found == Object.end() ? nullptr : &*found;
    }
};

namespace {

// The value as JSON text, cut short: a warning line stays one line.
std::string Excerpt(const nlohmann::json& value)
{
    constexpr size_t Longest = 60;
    std::string text = JsonFile::ToText(value, -1);
    if (text.size() > Longest) {
        text.resize(Longest);
        text += "...";
    }
    return text;
}

// Returns the default so that a getter can warn and answer in one expression.
template <class T>
T WrongType(std::string_view key, const nlohmann::json& value, const char* wanted, T defaultValue)
{
    Log::Warning(Format("Remote config key \"{}\" holds {} ({}), not {}; using the default", key, value.type_name(),
                        Excerpt(value), wanted));
    return defaultValue;
}

std::optional<float> AsFloat(const nlohmann::json& value)
{
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    // Checked as a double, because converting one beyond the range of float is undefined: 1e39 is
    // refused. Whole numbers pass too, rounded to the nearest float if need be.
    const bool fits = std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? std::optional<float>(static_cast<float>(number)) : std::nullopt;
}

std::optional<int> AsInt(const nlohmann::json& value)
{
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    // Must come before the signed case, as is_number_integer also holds for unsigned values, and
    // reading 18446744073709551615 as int64_t would give -1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(Highest) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= Lowest && number <= Highest ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // A number written with a fraction or exponent passes if it is whole: 3.0 gives 3 and 1e3
        // gives 1000, but 2.5 is refused.
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        return whole && number >= Lowest && number <= Highest ? std::optional<int>(static_cast<int>(number))
                                                              : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

JsonRemoteConfig::JsonRemoteConfig() : values(std::make_unique<Values>()) {}

// Defined here because deleting Values needs its full definition.
JsonRemoteConfig::~JsonRemoteConfig() = default;

int JsonRemoteConfig::GetInt(std::string_view key, int defaultValue) const
{
    const nlohmann::json* value = values->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const std::optional<int> number = AsInt(*value);
    return number ? *number : WrongType(key, *value, "a 32-bit integer", defaultValue);
}

float JsonRemoteConfig::GetFloat(std::string_view key, float defaultValue) const
{
    const nlohmann::json* value = values->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const std::optional<float> number = AsFloat(*value);
    return number ? *number : WrongType(key, *value, "a float", defaultValue);
}

bool JsonRemoteConfig::GetBool(std::string_view key, bool defaultValue) const
{
    const nlohmann::json* value = values->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    // Nothing is converted: 1 or "true" counts as the wrong type.
    return value->is_boolean() ? value->get<bool>() : WrongType(key, *value, "a boolean", defaultValue);
}

std::string JsonRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const
{
    const nlohmann::json* value = values->Find(key);
    if (value == nullptr) {
        return std::string(defaultValue);
    }
    return value->is_string() ? value->get<std::string>() : WrongType(key, *value, "a text", std::string(defaultValue));
}

std::string JsonRemoteConfig::GetJson(std::string_view key, std::string_view defaultValue) const
{
    const nlohmann::json* value = values->Find(key);
    if (value == nullptr) {
        return std::string(defaultValue);
    }
    // A text comes back as its bare content, taken to be JSON already; other values are written
    // out compactly, so {"a": 1} gives {"a":1}. No type is wrong here, hence no warning.
    return value->is_string() ? value->get<std::string>() : JsonFile::ToText(*value, -1);
}

bool JsonRemoteConfig::HasKey(std::string_view key) const
{
    return values->Find(key) != nullptr;
}

bool JsonRemoteConfig::Replace(std::string_view jsonText, const std::filesystem::path& source)
{
    try {
        nlohmann::json parsed = JsonFile::Parse(jsonText, source);
        // Find relies on Object being an object, so valid JSON such as [1, 2] is refused as well.
        if (!parsed.is_object()) {
            WarnAboutSource(Format("Remote config {} holds {}, not a JSON object; keeping the values in force",
                                   source.string(), parsed.type_name()));
            return false;
        }
        values->Object = std::move(parsed);
        // Forgotten after a success, so that the same fault is logged again if it returns later.
        lastSourceWarning.clear();
        return true;
    } catch (const FileFormatError& error) {
        WarnAboutSource(Format("Remote config {}; keeping the values in force", error.what()));
        return false;
    }
}

void JsonRemoteConfig::WarnAboutSource(const std::string& message)
{
    // Fetching the same broken file repeatedly logs once. Only the latest message is remembered,
    // so two that alternate are logged each time.
    if (message != lastSourceWarning) {
        Log::Warning(message);
        lastSourceWarning = message;
    }
}

void JsonRemoteConfig::SetValue(std::string_view key, std::string_view jsonText)
{
    // Malformed text throws FileFormatError to the caller. The right side is evaluated first, so
    // no key is added then. A later successful Replace discards the value set here.
    values->Object[std::string(key)] = JsonFile::Parse(jsonText, Format("remote config key \"{}\"", key));
}

} // namespace Engine
