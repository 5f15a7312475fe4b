#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/Vocabulary.h"

#include <optional>
#include <string_view>

namespace Development::Profile {

// The player's two settings, kept in the store. The getters read the store on
// every call (and refresh the cached copies); the setters write and save it and
// leave the cached copies alone.
class Settings : public Engine::ComponentOf<Settings> {
public:
    static constexpr std::string_view SoundSettingsKey = "SoundSetting";
    static constexpr std::string_view FrameRateSettingsKey = "FrameRateSetting";

    bool GetSoundSetting();
    void SetSoundSettings(bool state);
    FrameRate GetFrameRateSetting();
    void SetFrameRateSettings(FrameRate rate);

    // Text to boolean as the store keeps it: "True" or "False" in any case,
    // surrounding blanks allowed; anything else is nothing.
    static std::optional<bool> ParseBoolean(std::string_view text);

protected:
    void OnCreated() override;

private:
    bool soundSettings = true;
    FrameRate frameRateSettings = FrameRate::Rate30;
};

} // namespace Development::Profile
