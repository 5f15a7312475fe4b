#pragma once

#include "engine/platform/JsonRemoteConfig.h"

namespace Engine {

// Remote configuration set from code, for tests. Setting takes effect at once;
// Fetch only raises FetchCompleted, as a finished fetch would.
class TestRemoteConfig final : public JsonRemoteConfig {
public:
    void Set(std::string_view key, int value);
    void Set(std::string_view key, double value);
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    // One key to the value of a JSON text (an array, an object, a number...).
    void SetRawJson(std::string_view key, std::string_view jsonText) { SetValue(key, jsonText); }
    // All values from a JSON object text; false (with a warning) when it is not one.
    bool SetAll(std::string_view jsonObjectText) { return Replace(jsonObjectText, "test values"); }

    void Fetch() override;
    int FetchCount() const { return fetchCount; }

private:
    int fetchCount = 0;
};

} // namespace Engine
