#pragma once

#include "app/SimulationTable.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace App {

struct AppOptions;

// Balance by self-play: plays many seeded matches, each in a child process of
// this program (headless, --autoplay, --result-json, --combatants-json, a
// fresh save folder of its own), Jobs at a time, and tabulates what every
// combatant did. A progress line runs on standard error; the table goes to
// standard output and to the CSV file. The seeds run from --seed (default 1)
// upward, so a batch is replayable and can be split across machines.
class Simulation {
public:
    // A Deathmatch lasts until it is left: without --leave-after, this long.
    static constexpr float DefaultDeathmatchSeconds = 120.0f;

    explicit Simulation(const AppOptions& options);
    // 0 when every match played to its result.
    int Run(const std::atomic<bool>& interrupted);

private:
    struct Child {
        int Pid = -1;
        int Output = -1;
        uint64_t Seed = 0;
        std::string Text;
        std::filesystem::path Folder;
    };

    std::vector<std::string> ArgumentsFor(uint64_t seed, const std::filesystem::path& folder) const;
    bool Start(uint64_t seed, Child& child);
    // Reads what the running children wrote; returns the children that finished.
    void Pump(std::vector<Child>& running, int timeoutMs);
    void Finish(Child& child);
    void StopAll(std::vector<Child>& running);
    void ShowProgress(int running);

    std::filesystem::path executable;
    std::filesystem::path scratch;
    std::vector<std::string> shared;
    SimulationTable table;
    std::filesystem::path csv;
    std::string title;
    uint64_t firstSeed = 1;
    int matches = 0;
    int jobs = 1;
    int done = 0;
    int failed = 0;
    int shown = -1;
    int showing = -1;
};

} // namespace App
