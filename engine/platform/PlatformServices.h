#pragma once

#include "engine/platform/RewardedAds.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace Engine {

// What the app's command line decides about the platform.
struct PlatformOptions {
    // --data-dir; the default is DataFolder::DefaultPath().
    std::optional<std::filesystem::path> DataFolder;
    // --remote-config; the default is "remote-config.json" in the data folder.
    std::optional<std::filesystem::path> RemoteConfigFile;
    // The headless advertisement service's outcome and wall-clock length.
    AdResult AdOutcome = AdResult::Watched;
    std::chrono::milliseconds AdDelay = std::chrono::seconds(3);
    // False leaves the network alone and reports it unreachable.
    bool ProbeNetwork = true;
};

// Installs the desktop services into Services: the system clock, the
// environment's culture, the data folder, the SQLite store, the remote
// configuration file, JSON-lines analytics, headless advertisements, the
// local purchase store, a clipboard file in the data folder, a logging address
// opener and the network probe.
// A front end may then replace the advertisements, clipboard and opener with
// its own. Call Services::Reset() before exit.
void InstallPlatformServices(const PlatformOptions& options);

} // namespace Engine
