// The runtime's own costs: a frame of many components, raising events, routines.
#include "bench/common/AllocationCounter.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public Engine::ComponentOf<Ticker> {
public:
    int Ticks = 0;

protected:
    void OnFrame() override { ++Ticks; }
};

class Waiter : public Engine::ComponentOf<Waiter> {
public:
    // Cannot finish by itself, so the number of live routines stays constant until something
    // outside ends one.
    Engine::Routine WaitForever()
    {
        for (;;) {
            co_await Engine::WaitFrame{};
        }
    }
};

struct Listener {
    int Heard = 0;
    void Hear(int value) { Heard += value; }
};

void ReportAllocations(benchmark::State& state, const Engine::Bench::AllocationScope& scope)
{
    // The right side is evaluated first, so the map entry that counters makes here is not in the
    // count.
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(scope.Elapsed().Allocations), benchmark::Counter::kAvgIterations);
}

void FrameOfComponents(benchmark::State& state)
{
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        runtime.CreateObject("ticker").AddComponent<Ticker>();
    }
    runtime.Frame(1.0f / 60.0f); // first-frame hooks
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        runtime.Frame(1.0f / 60.0f);
    }
    ReportAllocations(state, allocations);
    // Rate inverted gives seconds per component update: 100 iterations over 10000 components in
    // 0.05 s are 20 million updates a second, shown as 50 ns.
    state.counters["ns/component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfComponents)->Arg(10000);

void RaiseToListeners(benchmark::State& state)
{
    Engine::Event<int> event;
    // Sized once and never grown, because the event is given the address of each element.
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& listener : listeners) {
        event.Add(&listener, &Listener::Hear);
    }
    // One raise outside the measurement, so that any first-use work stays out of the allocation
    // count.
    event.Raise(1);
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        event.Raise(1);
    }
    ReportAllocations(state, allocations);
    // Makes the sum observable, so the compiler cannot drop the listeners' additions as unused.
    benchmark::DoNotOptimize(listeners.front().Heard);
}
BENCHMARK(RaiseToListeners)->Arg(100);

void RoutinesWaitingAFrame(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& waiter = runtime.CreateObject("waiter").AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) {
        waiter.StartRoutine(waiter.WaitForever());
    }
    // An unmeasured frame with all routines started, so that what the first one allocates is not
    // charged to the steady state.
    runtime.Frame(1.0f / 60.0f);
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        runtime.Frame(1.0f / 60.0f);
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(RoutinesWaitingAFrame)->Arg(1000);

void StartAndEndRoutines(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& waiter = runtime.CreateObject("waiter").AddComponent<Waiter>();
    waiter.StopRoutine(waiter.StartRoutine(waiter.WaitForever())); // warm the frame pool
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Stops the routine it has just started, so live routines do not pile up across
        // iterations, and no runtime frame is part of the cost.
        waiter.StopRoutine(waiter.StartRoutine(waiter.WaitForever()));
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(StartAndEndRoutines);

} // namespace
