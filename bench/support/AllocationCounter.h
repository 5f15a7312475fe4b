#pragma once

#include <cstdint>

namespace Bench {

// Counts heap allocations made anywhere in the process through malloc and its
// relatives (operator new and Bullet's default allocator both end there).
// Under a sanitizer, which owns malloc, nothing is counted and Active() is false.
class AllocationCounter {
public:
    static bool Active();
    static uint64_t Allocations();
    static uint64_t Bytes();
};

// Allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start(AllocationCounter::Allocations()) {}
    uint64_t Count() const { return AllocationCounter::Allocations() - start; }

private:
    uint64_t start;
};

} // namespace Bench
