/*
 * Connects tuned values to the remote configuration service. A repository attaches a callback to
 * the fetch-completed event, and its refresh then calls the ReadRemote overload for each value's
 * type. The service is looked up anew at each use, since it may be absent or replaced.
 */
#include "game/tuning/RemoteRefresh.h"

#include "engine/platform/Services.h"
#include "game/tuning/TunedRange.h"

#include <stdexcept>

namespace Development::Tuning {

Engine::IRemoteConfig* InstalledRemoteConfig()
{
    try {
        return &Engine::Services::RemoteConfig();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

int ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, int defaultValue, int current)
{
    // The current value is the fallback for the read, and the result still passes the range check.
    return config.HasKey(key) ? WithinRange(key, config.GetInt(key, current), defaultValue) : defaultValue;
}

float ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, float defaultValue, float current)
{
    return config.HasKey(key) ? WithinRange(key, config.GetFloat(key, current), defaultValue) : defaultValue;
}

// Flags and text have no range check, unlike numbers.
bool ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, bool defaultValue, bool current)
{
    return config.HasKey(key) ? config.GetBool(key, current) : defaultValue;
}

std::string ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, const std::string& defaultValue,
                       const std::string& current)
{
    return config.HasKey(key) ? config.GetJson(key, current) : defaultValue;
}

void RemoteRefresh::Attach(std::function<void()> refresh)
{
    // Dropping the earlier subscription first keeps a repeated Attach from leaving two listeners.
    Detach();
    service = InstalledRemoteConfig();
    if (service != nullptr) {
        token = service->FetchCompleted.Add(std::move(refresh));
    }
}

void RemoteRefresh::Detach()
{
    // Compares addresses before using the stored pointer, which may outlive its service.
    if (service != nullptr && service == InstalledRemoteConfig()) {
        service->FetchCompleted.Remove(token);
    }
    service = nullptr;
}

} // namespace Development::Tuning
