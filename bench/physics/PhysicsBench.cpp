// The physics bill of a busy match: one 0.02 s step of an arena with ten
// walking capsules and 200 fast projectiles under continuous detection, in the
// game's physics server and in a plain Bullet world doing the same work; and
// the queries the game makes every frame.
//
//     build/bench/bench/physics/physics_bench

#include "bench/common/AllocationCounter.h"
#include "bench/physics/ArenaLayout.h"
#include "bench/physics/ComponentArena.h"
#include "bench/physics/PlainBulletArena.h"
#include "bench/physics/ServerArena.h"
#include "bench/physics/SweptProjectiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace Engine::Bench {
namespace {

constexpr int Walkers = 10;
constexpr int Flyers = 200;
constexpr int WarmSteps = 300;

const ArenaLayout& Layout()
{
    static const ArenaLayout layout = ArenaLayout::Make(Walkers, Flyers);
    return layout;
}

template <class Arena>
std::unique_ptr<Arena> WarmArena()
{
    auto arena = std::make_unique<Arena>(Layout());
    for (int i = 0; i < WarmSteps; ++i) {
        arena->Step();
    }
    return arena;
}

void ReportAllocations(benchmark::State& state, const AllocationScope& scope)
{
    const AllocationCounts counts = scope.Elapsed();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(counts.Allocations) / iterations;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(counts.BulletAllocations) / iterations;
    if (!AllocationCounter::IsActive()) {
        state.SetLabel("allocation counter inactive (sanitizer build)");
    }
}

void ServerStep(benchmark::State& state)
{
    const auto arena = WarmArena<ServerArena>();
    AllocationScope scope;
    int64_t contacts = 0;
    for (auto _ : state) {
        arena->Step();
        contacts += arena->ContactsLastStep();
    }
    ReportAllocations(state, scope);
    state.counters["contacts_per_step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(ServerStep)->Unit(benchmark::kMicrosecond);

void ServerStepWithMoves(benchmark::State& state)
{
    const auto arena = WarmArena<ServerArena>();
    AllocationScope scope;
    for (auto _ : state) {
        arena->StepWithMoves();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(ServerStepWithMoves)->Unit(benchmark::kMicrosecond);

void PlainBulletStep(benchmark::State& state)
{
    const auto arena = WarmArena<PlainBulletArena>();
    AllocationScope scope;
    for (auto _ : state) {
        arena->Step();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(PlainBulletStep)->Unit(benchmark::kMicrosecond);

// The same arena built from components in a runtime: one 0.02 s frame with
// its physics step, the walkers' moves and the pushing and reading back of
// every body's pose.
void ComponentFrame(benchmark::State& state)
{
    ComponentArena arena(Layout());
    for (int i = 0; i < WarmSteps; ++i) {
        arena.Frame();
    }
    AllocationScope scope;
    for (auto _ : state) {
        arena.Frame();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(ComponentFrame)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn within one loop, so that both see the same
// machine state; the ratio is the server's step time over the plain world's.
void StepRatio(benchmark::State& state)
{
    const auto ours = WarmArena<ServerArena>();
    const auto plain = WarmArena<PlainBulletArena>();
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ours->Step();
        const auto middle = Clock::now();
        plain->Step();
        oursTime += middle - start;
        plainTime += Clock::now() - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["server_us"] = std::chrono::duration<double, std::micro>(oursTime).count() / iterations;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(oursTime) / std::chrono::duration<double>(plainTime);
}
BENCHMARK(StepRatio)->Unit(benchmark::kMicrosecond);

// The same arena with the projectiles flown by sphere casts instead of as
// rigid bodies (see SweptProjectiles).
void SweptProjectileStep(benchmark::State& state)
{
    static const ArenaLayout noFlyers = ArenaLayout::Make(Walkers, 0);
    ServerArena arena(noFlyers);
    SweptProjectiles projectiles(arena.Server(), Layout().Flyers);
    for (int i = 0; i < WarmSteps; ++i) {
        arena.Step();
        projectiles.Step(arena.StepIndex());
    }
    AllocationScope scope;
    int64_t hits = 0;
    for (auto _ : state) {
        arena.Step();
        projectiles.Step(arena.StepIndex());
        hits += projectiles.HitsLastStep();
    }
    ReportAllocations(state, scope);
    state.counters["contacts_per_step"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(SweptProjectileStep)->Unit(benchmark::kMicrosecond);

ServerArena& QueryArena()
{
    static const std::unique_ptr<ServerArena> arena = WarmArena<ServerArena>();
    return *arena;
}

void Raycast15m(benchmark::State& state)
{
    PhysicsServer& server = QueryArena().Server();
    const QueryFilter filter{~server.GetLayers().MaskOf({"Projectile"}), false};
    QueryHit hit;
    int index = 0;
    AllocationScope scope;
    for (auto _ : state) {
        const float angle = static_cast<float>(index++ % 64) * 0.098f;
        benchmark::DoNotOptimize(
            server.Raycast({-9.0f, 0.4f, -3.0f}, {std::cos(angle), 0.0f, std::sin(angle)}, 15.0f, hit, filter));
    }
    ReportAllocations(state, scope);
}
BENCHMARK(Raycast15m);

void SphereCast15m(benchmark::State& state)
{
    PhysicsServer& server = QueryArena().Server();
    const QueryFilter filter{~server.GetLayers().MaskOf({"Projectile"}), false};
    QueryHit hit;
    int index = 0;
    AllocationScope scope;
    for (auto _ : state) {
        const float angle = static_cast<float>(index++ % 64) * 0.098f;
        benchmark::DoNotOptimize(server.SphereCast({-9.0f, 1.0f, -3.0f}, 0.3f, {std::cos(angle), 0.0f, std::sin(angle)},
                                                   15.0f, hit, filter));
    }
    ReportAllocations(state, scope);
}
BENCHMARK(SphereCast15m);

void OverlapSphere3m(benchmark::State& state)
{
    PhysicsServer& server = QueryArena().Server();
    const QueryFilter filter{server.GetLayers().MaskOf({"Player"}), false};
    std::vector<ColliderId> found;
    found.reserve(64);
    int index = 0;
    AllocationScope scope;
    for (auto _ : state) {
        const float x = -20.0f + static_cast<float>(index++ % 10) * 4.5f;
        benchmark::DoNotOptimize(server.OverlapSphere({x, 1.0f, 9.0f}, 3.0f, found, filter));
    }
    ReportAllocations(state, scope);
}
BENCHMARK(OverlapSphere3m);

void MoveCharacter(benchmark::State& state)
{
    ServerArena& arena = QueryArena();
    PhysicsServer& server = arena.Server();
    const CharacterId walker = arena.Walker(0);
    int index = 0;
    AllocationScope scope;
    for (auto _ : state) {
        const float angle = static_cast<float>(index++) * 0.05f;
        benchmark::DoNotOptimize(
            server.MoveCharacter(walker, {std::cos(angle) * 0.1f, 0.0f, std::sin(angle) * 0.1f}, 0.02f));
    }
    ReportAllocations(state, scope);
}
BENCHMARK(MoveCharacter);

} // namespace
} // namespace Engine::Bench

int main(int argc, char** argv)
{
    Engine::Bench::AllocationCounter::CountBulletAllocations();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
