// Fails when the steady state allocates: a frame of the weapons sandbox (idle,
// and firing at its targets), frames of a seeded self-played Battle Royale of
// ten (fights, deaths, pickups, perks taken), and a physics step of the busy arena with its
// projectile storm (as a server step with walking capsules, and as a frame of
// components). Run by scripts/test from a build without sanitizers, which own
// malloc otherwise.
//
//     build/alloc/bench/gate/allocation_gate
//
// With THICKET_ALLOCATION_TRACE set, the call stack of every allocation in a
// counted window goes to the standard error (addresses: `addr2line -fCi -e`).

#include "bench/common/AllocationCounter.h"
#include "bench/common/SelfPlayingGame.h"
#include "bench/common/SilentAudio.h"
#include "bench/physics/ArenaLayout.h"
#include "bench/physics/ComponentArena.h"
#include "bench/physics/ServerArena.h"
#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "game/GameSetup.h"
#include "game/characters/sandbox/Sandbox.h"
#include "game/match/Room.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Engine::Bench::AllocationCounts;
using Engine::Bench::AllocationScope;

// As the headless game runs its frames. A minute of warming up: pools and
// routine frames grow to the most a match needs at once, and in the firing
// sandbox every target has gone down and stood up again by then.
constexpr float FrameDelta = 1.0f / 30.0f;
constexpr int WarmFrames = 1800;
constexpr int CountedFrames = 300;

// Counts the allocations of `counted` runs, tracing them when asked to.
AllocationCounts CountRuns(int counted, const std::function<void()>& run)
{
    const bool trace = std::getenv("THICKET_ALLOCATION_TRACE") != nullptr;
    if (trace) {
        Engine::Bench::AllocationCounter::TraceTo(STDERR_FILENO);
    }
    AllocationScope scope;
    for (int i = 0; i < counted; ++i) {
        run();
    }
    const AllocationCounts counts = scope.Elapsed();
    Engine::Bench::AllocationCounter::TraceTo(-1);
    return counts;
}

bool Report(const char* what, const AllocationCounts& counts, int counted)
{
    const bool clean = counts.Allocations == 0;
    std::printf("%s %s: %llu allocations (%llu bytes) in %d steady runs\n", clean ? "ok  " : "FAIL", what,
                static_cast<unsigned long long>(counts.Allocations), static_cast<unsigned long long>(counts.Bytes),
                counted);
    return clean;
}

// Warms up, then counts the allocations of the counted runs; prints one line.
bool Steady(const char* what, const std::function<void()>& run)
{
    for (int i = 0; i < WarmFrames; ++i) {
        run();
    }
    return Report(what, CountRuns(CountedFrames, run), CountedFrames);
}

bool PhysicsSteps()
{
    const Engine::Bench::ArenaLayout layout = Engine::Bench::ArenaLayout::Make(10, 200);
    Engine::Bench::ServerArena server(layout);
    Engine::Bench::ComponentArena components(layout);
    const bool stepped = Steady("physics step (10 walking capsules, 200 projectiles)", [&] { server.StepWithMoves(); });
    const bool framed = Steady("physics frame of components (the same arena)", [&] { components.Frame(); });
    return stepped && framed;
}

// A save folder of its own, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() : path(std::filesystem::temp_directory_path() / ("thicket-gate-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

// The sandbox on DM_Canyon with Bob among walking targets: idle, and firing
// on its own, where shots fly, hit, bounce and targets go down and stand up
// again as in a match.
bool SandboxFrames(bool autofire)
{
    ScratchFolder folder;
    Engine::PlatformOptions platform;
    platform.DataFolder = folder.path;
    platform.ProbeNetwork = false;
    Engine::InstallPlatformServices(platform);
    Engine::Bench::SilentAudio sound;
    Engine::Audio::Install(&sound);
    bool clean = false;
    {
        Engine::Runtime runtime;
        Development::GameSetup setup(runtime);
        runtime.LoadScene("DM_Canyon");
        Development::Characters::Sandbox::Open(runtime, {"Big Boy", "Bob", autofire, false});
        clean = Steady(autofire ? "sandbox frame (DM_Canyon, Bob firing at walking targets)"
                                : "sandbox frame (DM_Canyon, Bob idle among walking targets)",
                       [&] { runtime.Frame(FrameDelta); });
        runtime.Quit();
    }
    Engine::Audio::Install(nullptr);
    return clean;
}

// A seeded Battle Royale of ten bots (the player's character among them,
// playing itself): warmed up for the first seconds of the fight, then counted
// over the fight's middle, where characters shoot, burn, poison, hide, pick up
// gems and aid kits, take perks and die.
bool MatchFrames()
{
    constexpr int MatchWarmFrames = 20 * 30;
    constexpr int MatchCountedFrames = 60 * 30;
    using Engine::Bench::SelfPlayingGame;
    SelfPlayingGame game(10);
    game.StepUntil(&SelfPlayingGame::Started, 60 * 30);
    for (int i = 0; i < MatchWarmFrames; ++i) {
        game.Frame();
    }
    const int aliveBefore = Development::Match::Room::Current()->AliveCount();
    const AllocationCounts counts = CountRuns(MatchCountedFrames, [&] { game.Frame(); });
    const int died = aliveBefore - Development::Match::Room::Current()->AliveCount();
    const bool fought = died > 0 && !SelfPlayingGame::Finished();
    if (!fought) {
        std::printf("FAIL match frames: %d died in the counted window, %s\n", died,
                    SelfPlayingGame::Finished() ? "the match ended in it" : "nobody fought");
    }
    const std::string what = "match frame (BR_Tropical, ten bots fighting, " + std::to_string(died) + " died)";
    return Report(what.c_str(), counts, MatchCountedFrames) && fought;
}

} // namespace

int main()
{
    if (!Engine::Bench::AllocationCounter::IsActive()) {
        std::fprintf(stderr, "allocation gate: the counter is off under ThreadSanitizer; build without it\n");
        return 1;
    }
    Engine::Bench::AllocationCounter::CountBulletAllocations();
    try {
        const bool physics = PhysicsSteps();
        const bool idle = SandboxFrames(false);
        const bool firing = SandboxFrames(true);
        const bool match = MatchFrames();
        return physics && idle && firing && match ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "allocation gate: %s\n", error.what());
        return 1;
    }
}
