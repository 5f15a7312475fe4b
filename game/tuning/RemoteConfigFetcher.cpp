/*
 * Starts one fetch of the remote values per run, guarded by a static flag that all copies share.
 */
#include "game/tuning/RemoteConfigFetcher.h"

#include "engine/core/Log.h"
#include "engine/platform/RemoteConfig.h"
#include "game/tuning/RemoteRefresh.h"

namespace Development::Tuning {

void RemoteConfigFetcher::OnFirstFrame()
{
    if (Fetched) {
        return;
    }
    // Set before the service check, so a missing service is logged once and not retried.
    Fetched = true;
    Engine::IRemoteConfig* config = InstalledRemoteConfig();
    if (config == nullptr) {
        Engine::Log::Info("No remote configuration service: the tuning defaults stay in force");
        return;
    }
    config->Fetch();
}

} // namespace Development::Tuning
