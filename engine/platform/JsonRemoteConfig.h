#pragma once

#include "engine/platform/RemoteConfig.h"

#include <filesystem>
#include <memory>

namespace Engine {

// Remote configuration held as one JSON object; the typed reads of every
// implementation that has its values as JSON.
class JsonRemoteConfig : public IRemoteConfig {
public:
    JsonRemoteConfig();
    ~JsonRemoteConfig() override;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    std::string GetJson(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;

protected:
    // Takes the values of a JSON object text. A text that is not a JSON object
    // logs a warning naming `source` and keeps the values in force.
    bool Replace(std::string_view jsonText, const std::filesystem::path& source);
    // Sets one key to the value of a JSON text; throws FileFormatError if it is not JSON.
    void SetValue(std::string_view key, std::string_view jsonText);
    // A warning about the source as a whole, left out when it repeats the
    // last one (the same damaged file read at start-up and fetched again).
    void WarnAboutSource(const std::string& message);

private:
    struct Values;
    std::unique_ptr<Values> values;
    std::string lastSourceWarning;
};

} // namespace Engine
