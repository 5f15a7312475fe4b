// The physics bill of a busy match: one 0.02 s step of an arena with walking
// capsules among fast projectiles (10 among 200, 100 among 1000), in the
// game's physics server (projectiles swept, and as rigid bodies as before), as
// components in a runtime, and in a plain Bullet world doing the same work;
// and the queries the game makes every frame.
//
//     build/bench/bench/physics/physics_bench

#include "bench/common/AllocationCounter.h"
#include "bench/physics/ArenaLayout.h"
#include "bench/physics/ComponentArena.h"
#include "bench/physics/PlainBulletArena.h"
#include "bench/physics/ServerArena.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace Engine::Bench {
namespace {

constexpr int WarmSteps = 300;

// The two storms: 10 capsules among 200 projectiles, and 100 among 1000.
void Storms(benchmark::internal::Benchmark* bench)
{
    bench->Args({10, 200})->Args({100, 1000})->ArgNames({"capsules", "projectiles"})->Unit(benchmark::kMicrosecond);
}

// The storms again, the small one beside 450 more static colliders (about a
// Battle Royale arena's count), and ten walkers with no shots beside none and
// 450: the component path should cost no more for colliders that stay put.
void StormsBesideScenery(benchmark::internal::Benchmark* bench)
{
    bench->Args({10, 200, 0})
        ->Args({10, 200, 450})
        ->Args({100, 1000, 0})
        ->Args({10, 0, 0})
        ->Args({10, 0, 450})
        ->ArgNames({"capsules", "projectiles", "statics"})
        ->Unit(benchmark::kMicrosecond);
}

const ArenaLayout& Layout(int walkers, int flyers, int statics = 0)
{
    static std::map<std::array<int, 3>, ArenaLayout> layouts;
    auto [at, made] = layouts.try_emplace({walkers, flyers, statics});
    if (made) {
        at->second = ArenaLayout::Make(walkers, flyers, statics);
    }
    return at->second;
}

const ArenaLayout& Layout(const benchmark::State& state)
{
    return Layout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

const ArenaLayout& LayoutWithScenery(const benchmark::State& state)
{
    return Layout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
}

template <class Arena, class... Args>
std::unique_ptr<Arena> WarmArena(const ArenaLayout& layout, Args... args)
{
    auto arena = std::make_unique<Arena>(layout, args...);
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
    const auto arena = WarmArena<ServerArena>(Layout(state));
    AllocationScope scope;
    int64_t contacts = 0;
    for (auto _ : state) {
        arena->Step();
        contacts += arena->ContactsLastStep();
    }
    ReportAllocations(state, scope);
    state.counters["contacts_per_step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(ServerStep)->Apply(Storms);

// The projectiles as continuous rigid bodies, as the game flew them before.
void ServerStepRigidProjectiles(benchmark::State& state)
{
    const auto arena = WarmArena<ServerArena>(Layout(state), ServerArena::Projectiles::RigidBodies);
    AllocationScope scope;
    for (auto _ : state) {
        arena->Step();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(ServerStepRigidProjectiles)->Apply(Storms);

void ServerStepWithMoves(benchmark::State& state)
{
    const auto arena = WarmArena<ServerArena>(Layout(state));
    AllocationScope scope;
    for (auto _ : state) {
        arena->StepWithMoves();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(ServerStepWithMoves)->Apply(Storms);

void PlainBulletStep(benchmark::State& state)
{
    const auto arena = WarmArena<PlainBulletArena>(Layout(state));
    AllocationScope scope;
    for (auto _ : state) {
        arena->Step();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(PlainBulletStep)->Apply(Storms);

// The same arena built from components in a runtime: one 0.02 s frame with
// its physics step, the walkers' moves and the pushing and reading back of
// what moved.
void ComponentFrame(benchmark::State& state)
{
    ComponentArena arena(LayoutWithScenery(state));
    for (int i = 0; i < WarmSteps; ++i) {
        arena.Frame();
    }
    AllocationScope scope;
    for (auto _ : state) {
        arena.Frame();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(ComponentFrame)->Apply(StormsBesideScenery);

using Clock = std::chrono::steady_clock;

// Times each of the given runs within one loop, so that all see the same
// machine state; returns the mean microseconds of each.
template <size_t N>
std::array<double, N> TimeInTurn(benchmark::State& state, const std::array<std::function<void()>, N>& runs)
{
    std::array<Clock::duration, N> spent{};
    for (auto _ : state) {
        for (size_t i = 0; i < N; ++i) {
            const auto start = Clock::now();
            runs[i]();
            spent[i] += Clock::now() - start;
        }
    }
    std::array<double, N> micros{};
    for (size_t i = 0; i < N; ++i) {
        micros[i] =
            std::chrono::duration<double, std::micro>(spent[i]).count() / static_cast<double>(state.iterations());
    }
    return micros;
}

// The server with swept projectiles, the server with rigid-body ones (as
// before) and plain Bullet with its defaults, stepped in turn.
void StepRatio(benchmark::State& state)
{
    const ArenaLayout& layout = Layout(state);
    const auto swept = WarmArena<ServerArena>(layout);
    const auto rigid = WarmArena<ServerArena>(layout, ServerArena::Projectiles::RigidBodies);
    const auto plain = WarmArena<PlainBulletArena>(layout);
    const auto micros = TimeInTurn<3>(state, {[&] { swept->Step(); }, [&] { rigid->Step(); }, [&] { plain->Step(); }});
    state.counters["swept_us"] = micros[0];
    state.counters["rigid_us"] = micros[1];
    state.counters["plain_us"] = micros[2];
    state.counters["plain_over_swept"] = micros[2] / micros[0];
    state.counters["plain_over_rigid"] = micros[2] / micros[1];
}
BENCHMARK(StepRatio)->Apply(Storms);

// The component path against the server doing the same work (walkers moved
// by sweeps, then the step) and against plain Bullet's step of the same bodies.
void ComponentRatio(benchmark::State& state)
{
    const ArenaLayout& layout = LayoutWithScenery(state);
    ComponentArena components(layout);
    for (int i = 0; i < WarmSteps; ++i) {
        components.Frame();
    }
    const auto server = WarmArena<ServerArena>(layout);
    const auto plain = WarmArena<PlainBulletArena>(layout);
    const auto micros =
        TimeInTurn<3>(state, {[&] { components.Frame(); }, [&] { server->StepWithMoves(); }, [&] { plain->Step(); }});
    state.counters["component_us"] = micros[0];
    state.counters["server_us"] = micros[1];
    state.counters["plain_us"] = micros[2];
    state.counters["component_over_server"] = micros[0] / micros[1];
    state.counters["component_over_plain"] = micros[0] / micros[2];
}
BENCHMARK(ComponentRatio)->Apply(StormsBesideScenery);

ServerArena& QueryArena()
{
    static const std::unique_ptr<ServerArena> arena = WarmArena<ServerArena>(Layout(10, 200));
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

// A capsule asked to go nowhere, with nothing come near: no sweep, no push out.
void MoveCharacterStill(benchmark::State& state)
{
    ServerArena& arena = QueryArena();
    PhysicsServer& server = arena.Server();
    const CharacterId walker = arena.Walker(1);
    server.MoveCharacter(walker, Vector3::Zero(), 0.02f);
    AllocationScope scope;
    for (auto _ : state) {
        benchmark::DoNotOptimize(server.MoveCharacter(walker, Vector3::Zero(), 0.02f));
    }
    ReportAllocations(state, scope);
}
BENCHMARK(MoveCharacterStill);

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
