#pragma once

#include <cstdint>

// Counts heap allocations of the whole process, for benchmarks that show a
// steady state allocating nothing.
//
// Linking thicket_alloc_counter replaces malloc, calloc, realloc, the aligned
// allocators and every operator new/delete with counting versions over glibc's
// own. Bullet allocates through malloc, so it is counted already; after
// CountBulletAllocations() its share is also counted apart. Under
// AddressSanitizer, which owns malloc, nothing is replaced: its allocation
// hooks count instead. Under ThreadSanitizer IsActive() is false.
//
//     Engine::Bench::AllocationScope scope;
//     world.Step(0.02f);
//     const uint64_t allocations = scope.Elapsed().Allocations;
namespace Engine::Bench {

struct AllocationCounts {
    uint64_t Allocations = 0;       // every call that may return new memory (realloc included)
    uint64_t Frees = 0;             // frees of non-null pointers
    uint64_t Bytes = 0;             // bytes asked for
    uint64_t BulletAllocations = 0; // of the allocations, those made through btAlignedAlloc

    AllocationCounts operator-(const AllocationCounts& earlier) const
    {
        return {Allocations - earlier.Allocations, Frees - earlier.Frees, Bytes - earlier.Bytes,
                BulletAllocations - earlier.BulletAllocations};
    }
};

class AllocationCounter {
public:
    static bool IsActive();
    // Totals since the process started, all threads.
    static AllocationCounts Now();
    // Routes Bullet's btAlignedAlloc through the counter so that its share
    // shows in BulletAllocations. Call before Bullet objects are made.
    static void CountBulletAllocations();
    // While given a file descriptor (-1 stops), writes the call stack of each
    // counted allocation to it: where a steady state still allocates.
    static void TraceTo(int file);
};

// The allocations made between its construction and Elapsed().
class AllocationScope {
public:
    AllocationScope() : start(AllocationCounter::Now()) {}
    AllocationCounts Elapsed() const { return AllocationCounter::Now() - start; }
    void Restart() { start = AllocationCounter::Now(); }

private:
    AllocationCounts start;
};

} // namespace Engine::Bench
