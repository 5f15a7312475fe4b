/*
 * Keeps two process-wide running totals, calls and requested bytes, and replaces the C allocation
 * functions with versions that add to them before handing over to glibc. Nothing is ever
 * subtracted, so a caller measures a stretch of code by the difference between two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define THICKET_COUNT_ALLOCATIONS 0
#else
#define THICKET_COUNT_ALLOCATIONS 1
#endif

namespace {

// Constant-initialised, so allocations made by other static constructors are already counted
// correctly.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> bytes{0};

[[maybe_unused]] void Count(size_t size)
{
    // Relaxed order is enough: the totals must not lose updates, but they guard no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
}

} // namespace

namespace Bench {

bool AllocationCounter::Active()
{
    return THICKET_COUNT_ALLOCATIONS != 0;
}
uint64_t AllocationCounter::Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}
uint64_t AllocationCounter::Bytes()
{
    return bytes.load(std::memory_order_relaxed);
}

} // namespace Bench

#if THICKET_COUNT_ALLOCATIONS
// glibc's own entry points; defining malloc here routes every allocation of
// the program through the counter first.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size)
{
    Count(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    Count(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size)
{
    // Counts as a fresh allocation of the whole new size: growing 100 bytes to 150 adds 150.
    Count(size);
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size)
{
    Count(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    Count(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size)
{
    Count(size);
    *result = __libc_memalign(alignment, size);
    return *result != nullptr ? 0 : 12; // ENOMEM
}

void free(void* pointer)
{
    __libc_free(pointer);
}
}
#endif
