#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Engine {

// Remote configuration: values by key that may replace built-in defaults.
// A missing key gives the default; a value of another type gives the default
// and logs a warning (an integer read takes a JSON number only when it is
// whole). Used from the main thread.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // For keys holding JSON: a text value as it stands (services deliver JSON
    // as text), any other value written out as JSON text.
    virtual std::string GetJson(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // Fetches the values again and raises FetchCompleted when done, also when
    // the fetch failed and the values in force were kept.
    virtual void Fetch() = 0;

    Event<> FetchCompleted;
};

} // namespace Engine
