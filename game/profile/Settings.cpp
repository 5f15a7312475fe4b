/*
 * Reads and writes the sound and frame rate settings through the store, the sound as text and the
 * frame rate as a number. Getters replace unusable stored values with a default, log a warning and
 * refresh the cached member; the bad value stays in the store until a setter overwrites it.
 */
#include "game/profile/Settings.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/StoredValues.h"

#include <algorithm>
#include <cctype>

namespace Development::Profile {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    // The form of std::equal with both end iterators also compares lengths, so "tru" does not
    // match "true". The casts matter because tolower is undefined for negative char values.
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view Trimmed(std::string_view text)
{
    // isspace does not count a zero character as blank, so it is tested separately.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void Settings::OnCreated()
{
    // Both getters are called for their side effects: they fill the cached members and log
    // unusable values at creation.
    GetSoundSetting();
    GetFrameRateSetting();
}

std::optional<bool> Settings::ParseBoolean(std::string_view text)
{
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(word, "false")) {
        return false;
    }
    return std::nullopt;
}

bool Settings::GetSoundSetting()
{
    const std::string text = StoredValues::ReadString(SoundSettingsKey, "true");
    const std::optional<bool> parsed = ParseBoolean(text);
    if (!parsed) {
        Engine::Log::Warning(
            Engine::Format("Stored sound setting \"{}\" is neither True nor False; the sound stays on", text));
    }
    // Unreadable text counts as on, the same as a missing setting, whose fallback "true" parses
    // without a warning.
    soundSettings = parsed.value_or(true);
    return soundSettings;
}

void Settings::SetSoundSettings(bool state)
{
    StoredValues::WriteString(SoundSettingsKey, state ? "True" : "False");
}

FrameRate Settings::GetFrameRateSetting()
{
    const int stored = StoredValues::ReadInt(FrameRateSettingsKey, static_cast<int>(FrameRate::Rate30));
    // Rate60 is used only on an exact match; any other number ends as Rate30, with a warning
    // unless it was Rate30 already.
    if (stored == static_cast<int>(FrameRate::Rate60)) {
        frameRateSettings = FrameRate::Rate60;
    } else {
        if (stored != static_cast<int>(FrameRate::Rate30)) {
            Engine::Log::Warning(
                Engine::Format("Stored frame rate {} is neither 30 nor 60; using 30 frames per second", stored));
        }
        frameRateSettings = FrameRate::Rate30;
    }
    return frameRateSettings;
}

void Settings::SetFrameRateSettings(FrameRate rate)
{
    StoredValues::WriteInt(FrameRateSettingsKey, static_cast<int>(rate));
}

} // namespace Development::Profile
