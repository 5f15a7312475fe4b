// Navigation costs: building each arena's mesh (done once at load), and the
// queries bots make every frame, which are meant to allocate nothing.

#include "bench/common/AllocationCounter.h"
#include "engine/arena/ArenaGeometry.h"
#include "engine/arena/ArenaParser.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/NavPathFollower.h"
#include "game/match/MatchArenaFormat.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

// Benchmarks choose an arena by its index here: `DenseRange(0, 4)` covers all five, and `Arg(0)`
// and `Arg(4)` of FindPath mean DM_Canyon and BR_Tropical. Reordering or resizing the list means
// changing those arguments too.
const char* const Arenas[] = {"DM_Canyon", "DM_Farm", "DM_Maya", "DM_Tropical", "BR_Tropical"};

std::filesystem::path ArenaPath(const std::string& name)
{
    // The environment wins over the folder compiled in. Only an unset variable falls back: one set
    // to nothing gives the relative path `arenas/...`.
    const char* data = std::getenv("THICKET_DATA");
    return std::filesystem::path(data != nullptr ? data : THICKET_DATA_DIR) / "arenas" / (name + ".arena");
}

using Development::Match::MatchArenaFormat;

Engine::ArenaLayout ReadLayout(const std::string& name)
{
    return Engine::ArenaParser::Load(ArenaPath(name), MatchArenaFormat::Get());
}

struct Arena {
    Engine::ArenaLayout Layout;
    std::unique_ptr<Engine::NavMesh> Mesh;
};

const Arena& LoadArena(const std::string& name)
{
    // Kept for the whole process, so an arena is parsed and built on its first request and the
    // repeated runs of a benchmark share it. Map nodes stay where they are when others are added,
    // which keeps the returned references valid.
    static std::map<std::string, Arena> arenas;
    auto found = arenas.find(name);
    if (found == arenas.end()) {
        Arena arena{ReadLayout(name), nullptr};
        arena.Mesh = Engine::NavMesh::Build(Engine::ArenaGeometry::NavigationInput(arena.Layout));
        found = arenas.emplace(name, std::move(arena)).first;
    }
    return found->second;
}

// The scope counts from its construction, so this is called right after the timed loop, before
// labels are set. The total is divided by the iterations: 600 allocations over 300 iterations show
// as 2. With the counter inactive nothing is reported, since a zero would look like a real result.
void ReportAllocations(benchmark::State& state, const Engine::Bench::AllocationScope& scope)
{
    if (Engine::Bench::AllocationCounter::IsActive()) {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(scope.Elapsed().Allocations), benchmark::Counter::kAvgIterations);
    }
}

void BuildMesh(benchmark::State& state)
{
    const std::string name = Arenas[state.range(0)];
    const Engine::ArenaLayout layout = ReadLayout(name);
    // Parsed and prepared ahead of the loop, which leaves the build and the release of each mesh
    // as the timed work.
    const Engine::NavMeshInput input = Engine::ArenaGeometry::NavigationInput(layout);
    int polygons = 0;
    for (auto _ : state) {
        const auto mesh = Engine::NavMesh::Build(input);
        polygons = mesh->GetPolygonCount();
        benchmark::DoNotOptimize(mesh.get());
    }
    state.SetLabel(name);
    state.counters["polygons"] = polygons;
}
BENCHMARK(BuildMesh)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void ParseArena(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLayout("BR_Tropical"));
    }
}
BENCHMARK(ParseArena)->Unit(benchmark::kMicrosecond);

// Paths between spawn points, the longest trips an arena has.
void FindPath(benchmark::State& state)
{
    const Arena& arena = LoadArena(Arenas[state.range(0)]);
    const auto& points = arena.Layout.PlacesOf(MatchArenaFormat::SpawnPoint);
    std::vector<Engine::Vector3> corners;
    // Room for the longest path is made before counting begins, so growth of this reused list is
    // not charged to the queries.
    corners.reserve(Engine::NavMesh::MaxCorners);
    size_t pair = 0;
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Walks through all ordered pairs, moving the destination one further on after each round
        // of starts. With 10 points, pair 0 goes 0 to 1, pair 9 goes 9 to 0, and pair 23 goes 3 to
        // 6. Pairs 90 to 99 ask for a path from a point to itself, and at 100 the cycle begins
        // again.
        const size_t from = pair % points.size();
        const size_t to = (pair / points.size() + from + 1) % points.size();
        benchmark::DoNotOptimize(arena.Mesh->FindPath(points[from], points[to], corners));
        ++pair;
    }
    ReportAllocations(state, allocations);
    state.SetLabel(Arenas[state.range(0)]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FindPath)->Arg(0)->Arg(4);

void SamplePosition(benchmark::State& state)
{
    const Arena& arena = LoadArena("BR_Tropical");
    // A fixed seed repeats the same sequence each run, and drawing the points beforehand keeps the
    // generator out of the timing.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-45.0f, 45.0f);
    std::vector<Engine::Vector3> points(1024);
    for (auto& point : points) {
        point = {coordinate(random), 0.0f, coordinate(random)};
    }
    size_t i = 0;
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(arena.Mesh->SamplePosition(points[i++ % points.size()], 2.0f));
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SamplePosition);

// One agent on its own copy of an arena's mesh.
struct Agent {
    // The registry is declared before the follower because the follower is constructed with it and
    // must be destroyed first. The points are borrowed, so the arena has to outlive the agent, as
    // those from LoadArena do.
    explicit Agent(const Arena& arena) : Follower(Registry), Points(arena.Layout.PlacesOf(MatchArenaFormat::SpawnPoint))
    {
        Follower.SetMesh(Registry.Add(Engine::NavMesh::Build(Engine::ArenaGeometry::NavigationInput(arena.Layout))));
    }

    Engine::NavMeshRegistry Registry;
    Engine::NavPathFollower Follower;
    const std::vector<Engine::Vector3>& Points;
};

// A bot chasing a moving enemy: a new destination, so a new plan, every frame.
void FollowerChase(benchmark::State& state)
{
    Agent agent(LoadArena("BR_Tropical"));
    Engine::NavPathFollower& follower = agent.Follower;
    const auto& points = agent.Points;
    follower.SetPosition(points[0]);
    float wobble = 0.0f;
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Climbs in steps of 0.05 until just past 1, then drops to 0, so no two successive
        // destinations are equal.
        wobble = wobble > 1.0f ? 0.0f : wobble + 0.05f;
        benchmark::DoNotOptimize(follower.SetDestination(points[5] + Engine::Vector3{wobble, 0.0f, 0.0f}));
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FollowerChase);

// A bot walking a fixed path: its position moves a frame's worth each step.
void FollowerWalk(benchmark::State& state)
{
    Agent agent(LoadArena("BR_Tropical"));
    Engine::NavPathFollower& follower = agent.Follower;
    const auto& points = agent.Points;
    Engine::Vector3 body = points[0];
    follower.SetPosition(body);
    // The destination is set once, outside the counted loop, which then only moves the body. Index
    // 5 requires an arena with at least six spawn points.
    follower.SetDestination(points[5]);
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        const auto corners = follower.PathCorners();
        // With fewer than two corners there is no next one to head for, so this must come before
        // `corners[1]` is read. Arriving within 0.1 also sends the body back to the start, and
        // that pass counts as an iteration without a step.
        if (corners.size() < 2 || follower.RemainingDistance() < 0.1f) {
            body = points[0];
            follower.Warp(body);
            continue;
        }
        // About 5 m/s at 60 frames a second.
        body = Engine::Vector3::MoveTowards(body, {corners[1].x, body.y, corners[1].z}, 0.08f);
        follower.SetPosition(body);
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FollowerWalk);

} // namespace
