// A frame of a ten-character Battle Royale in its steady state (see
// RunningMatch). The frame must allocate nothing.
#include "bench/common/AllocationCounter.h"
#include "bench/match/RunningMatch.h"

#include <benchmark/benchmark.h>

namespace {

using Engine::Bench::RunningMatch;

void MatchFrame(benchmark::State& state)
{
    RunningMatch& match = Engine::Bench::Match();
    // Counted frame by frame, so that what the benchmark library does at the
    // start of a run is not charged to the match.
    uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        const Engine::Bench::AllocationScope counted;
        match.Frame();
        if (++frame % 30 == 0) {
            match.HealEveryone();
        }
        allocations += counted.Elapsed().Allocations;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
    state.counters["characters"] = match.Characters();
    state.counters["shrinking"] = match.ShrinkingZone() != nullptr ? 1 : 0;
}
BENCHMARK(MatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
