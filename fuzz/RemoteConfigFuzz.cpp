// The remote configuration: any text leaves a service whose typed reads give
// a value or the default, never an exception.
#include "engine/platform/JsonRemoteConfig.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

class FuzzedRemoteConfig final : public Engine::JsonRemoteConfig {
public:
    void Fetch() override {}
    using JsonRemoteConfig::Replace;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzedRemoteConfig config;
    config.Replace(text, "fuzz.json");
    for (const char* key : {"Gun_WeaponDamage_05", "Config_Zone_zoneTickTime", "a", ""}) {
        config.GetInt(key, 1);
        config.GetFloat(key, 1.0f);
        config.GetBool(key, true);
        config.GetString(key, "x");
        config.GetJson(key, "[]");
    }
    return 0;
}
