#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

// Frames counted by --frames run without waiting, each this long in game time:
// headless, and in the window (where uncounted frames keep real time instead).
inline constexpr int HeadlessFramesPerSecond = 30;
inline constexpr int CountedWindowFramesPerSecond = 60;

// What the command line asked for.
struct AppOptions {
    bool Headless = false;
    std::optional<int> Frames;
    std::optional<std::string> Mode; // "deathmatch" or "battle-royale"
    // Leave the match after this many seconds of match time (--leave-after).
    std::optional<float> LeaveAfter;
    // Print each match's result line as one JSON object on standard output.
    bool ResultJson = false;
    // The player's character plays itself with a bot brain of this difficulty.
    bool Autoplay = false;
    std::string AutoplayDifficulty = "Hard";
    // The bots stand where they spawn and hold their fire (for looking at other things).
    bool IdleBots = false;
    // Print each match's digest (a hash of the whole match) on standard output.
    bool Digest = false;
    // Print one JSON line per combatant of each match (character, weapon, place ...).
    bool CombatantsJson = false;
    // Play this many headless self-playing matches, Jobs at once, and tabulate them.
    std::optional<int> Simulate;
    int Jobs = 1;
    std::optional<std::filesystem::path> Csv;
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> DataRoot;
    std::optional<std::filesystem::path> RemoteConfig;
    std::optional<uint64_t> Seed;
    bool Offline = false;
    std::optional<std::string> Scene; // open this scene instead of the menu
    std::optional<std::filesystem::path> Screenshot;
    // The weapons sandbox in the scene (--sandbox, --weapon, --character, --sandbox-autofire).
    bool Sandbox = false;
    std::string SandboxWeapon = "Big Boy";
    std::string SandboxCharacter = "Bob";
    bool SandboxAutofire = false;
    // Timed input from a file instead of the devices (see InputScriptFile.h).
    std::optional<std::filesystem::path> Script;
    // The game's test tools, as a debug build has them (the match timer, the QA panel).
    bool DebugTools = false;
    int Width = 1280; // the window: a phone held sideways
    int Height = 600;
};

// Runs the game; returns the process exit code.
int RunApplication(const AppOptions& options);

} // namespace App
