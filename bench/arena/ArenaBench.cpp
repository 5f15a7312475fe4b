// Arena scenes: building one from its layout (once per match), the frame of a
// loaded arena with characters walking through it, which is meant to allocate
// nothing, and the frame of an arena where nothing moves.

#include "bench/common/AllocationCounter.h"
#include "engine/arena/ArenaScenes.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataRoot.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/PhysicsComponents.h"
#include "game/match/MatchArena.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const Arenas[] = {"DM_Canyon", "DM_Farm", "DM_Maya", "DM_Tropical", "BR_Tropical"};

void UseShippedData()
{
    if (std::getenv("THICKET_DATA") == nullptr) {
        Engine::DataRoot::Set(THICKET_DATA_DIR);
    }
}

// A runtime as the game sets it up, without navigation (its mesh build is
// measured in the navigation benchmark).
struct ArenaRuntime {
    ArenaRuntime() : scenes(runtime, Engine::DataRoot::Get() / "scenes")
    {
        Engine::PhysicsComponents::Install(runtime);
        Engine::ArenaScenes::Install(scenes, runtime, Development::Match::MatchArenaFormat::Get());
        scenes.Install();
    }

    Engine::Runtime runtime;
    Engine::SceneFiles scenes;
};

void ReportAllocations(benchmark::State& state, const Engine::Bench::AllocationScope& scope)
{
    if (Engine::Bench::AllocationCounter::IsActive()) {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(scope.Elapsed().Allocations), benchmark::Counter::kAvgIterations);
    }
}

void LoadArenaScene(benchmark::State& state)
{
    UseShippedData();
    const std::string name = Arenas[state.range(0)];
    ArenaRuntime setup;
    for (auto _ : state) {
        setup.runtime.LoadScene(name);
    }
    state.SetLabel(name);
    state.counters["objects"] = setup.runtime.GetActiveScene().GetObjectCount();
}
BENCHMARK(LoadArenaScene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Ten characters walk wide circles from the spawn points, into walls, props,
// water and bushes; one frame is one physics step.
void ArenaFrame(benchmark::State& state)
{
    UseShippedData();
    const std::string name = Arenas[state.range(0)];
    ArenaRuntime setup;
    setup.runtime.LoadScene(name);
    const auto& spawns = Development::Match::MatchArena::Of(setup.runtime.GetActiveScene())->SpawnPoints();
    std::vector<Engine::CharacterMotion*> walkers;
    for (size_t i = 0; i < 10; ++i) {
        Engine::SceneObject& walker = setup.runtime.CreateObject("Walker");
        walker.SetLayer(Engine::LayerNames::Index("Player"));
        walker.GetTransform().SetPosition(spawns.at(i));
        walkers.push_back(&walker.AddComponent<Engine::CharacterMotion>());
    }
    int frame = 0;
    const auto step = [&] {
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float phase = static_cast<float>(frame) * 0.01f + static_cast<float>(i);
            walkers[i]->Move(Engine::Vector3{std::cos(phase), 0.0f, std::sin(phase)} * 0.1f);
        }
        setup.runtime.Frame(Engine::FrameClock::FixedStep);
        ++frame;
    };
    for (int i = 0; i < 200; ++i) {
        step();
    }
    Engine::Bench::AllocationScope scope;
    for (auto _ : state) {
        step();
    }
    ReportAllocations(state, scope);
    state.SetLabel(name);
}
BENCHMARK(ArenaFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The arena as loaded, with nothing moving: the frame of `thicket --headless
// --scene NAME`, one physics step each. Its cost should not follow the number
// of colliders the arena has.
void ArenaIdleFrame(benchmark::State& state)
{
    UseShippedData();
    const std::string name = Arenas[state.range(0)];
    ArenaRuntime setup;
    setup.runtime.LoadScene(name);
    for (int i = 0; i < 200; ++i) {
        setup.runtime.Frame(Engine::FrameClock::FixedStep);
    }
    Engine::Bench::AllocationScope scope;
    for (auto _ : state) {
        setup.runtime.Frame(Engine::FrameClock::FixedStep);
    }
    ReportAllocations(state, scope);
    state.SetLabel(name);
}
BENCHMARK(ArenaIdleFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
