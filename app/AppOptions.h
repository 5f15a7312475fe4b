#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct AppOptions {
    bool Headless = false;
    std::optional<int> Frames;
    std::optional<std::string> Mode; // "deathmatch" or "battle-royale"
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> DataRoot;
    std::optional<std::filesystem::path> RemoteConfig;
    std::optional<uint64_t> Seed;
    bool Offline = false;
};

// Runs the game; returns the process exit code.
int RunApplication(const AppOptions& options);

} // namespace App
