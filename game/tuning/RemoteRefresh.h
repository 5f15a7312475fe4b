#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class IRemoteConfig;
}

namespace Development::Tuning {

// The remote configuration service, or null when none is installed (a test
// without platform services): repositories then keep their defaults.
Engine::IRemoteConfig* InstalledRemoteConfig();

// The value a refresh gives one tuned value: the remote one when the key is
// there, the default when it is absent or its number lies outside the key's
// TunedRange (with a warning naming the key), and the value in force when the
// key holds something of another type (the service logs that).
int ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, int defaultValue, int current);
float ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, float defaultValue, float current);
bool ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, bool defaultValue, bool current);
// JSON text: a text value as it stands, any other JSON value written out.
std::string ReadRemote(const Engine::IRemoteConfig& config, std::string_view key, const std::string& defaultValue,
                       const std::string& current);

// A repository's subscription to the service's fetch-completed event. It is
// removed again from the same service, and only while that service is still
// the installed one (a replaced service may be gone already).
class RemoteRefresh {
public:
    RemoteRefresh() = default;
    RemoteRefresh(const RemoteRefresh&) = delete;
    RemoteRefresh& operator=(const RemoteRefresh&) = delete;
    ~RemoteRefresh() { Detach(); }

    void Attach(std::function<void()> refresh);
    void Detach();
    bool IsAttached() const { return service != nullptr; }

private:
    Engine::IRemoteConfig* service = nullptr;
    Engine::ListenerToken token;
};

} // namespace Development::Tuning
