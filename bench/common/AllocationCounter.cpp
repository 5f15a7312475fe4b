/*
 * Keeps process-wide counts of heap allocations, frees, bytes asked for and Bullet's share.
 * Depending on the build, replaced malloc and operator new functions or AddressSanitizer hooks
 * feed CountAllocation and CountFree, which bump relaxed atomics; while a trace file is set,
 * CountAllocation also writes the call stack. Now() reads the totals, and a caller subtracts two
 * readings to get the cost of a stretch of code. Bullet's share stays zero until
 * CountBulletAllocations() routes its allocator through here.
 */
#include "bench/common/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

// How allocations are seen: by replacing the allocator in a plain build; in an
// AddressSanitizer build, which owns the allocator, through its hooks; not at
// all under ThreadSanitizer.
#if defined(__SANITIZE_THREAD__)
#define THICKET_ALLOCATION_HOOKS 0
#define THICKET_SANITIZER_HOOKS 0
#elif defined(__SANITIZE_ADDRESS__)
#define THICKET_ALLOCATION_HOOKS 0
#define THICKET_SANITIZER_HOOKS 1
#else
#define THICKET_ALLOCATION_HOOKS 1
#define THICKET_SANITIZER_HOOKS 0
#endif

namespace {

// Constant-initialised, so allocations made before main by static constructors already count.
// Relaxed order is enough because each total stands alone and publishes no other data.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> frees{0};
std::atomic<uint64_t> bytes{0};
std::atomic<uint64_t> bulletAllocations{0};
std::atomic<int> traceFile{-1};

} // namespace

#if THICKET_ALLOCATION_HOOKS || THICKET_SANITIZER_HOOKS

namespace {

// The stack of an allocation, written without allocating; the flag keeps
// backtrace's own first-use allocations from tracing themselves.
void TraceAllocation(int file)
{
    // Per thread, so one thread's trace does not silence another's. An allocation made inside
    // backtrace is still counted, but returns here instead of recursing.
    thread_local bool tracing = false;
    if (tracing) {
        return;
    }
    tracing = true;
    constexpr int Depth = 24;
    void* frames[Depth];
    const int depth = backtrace(frames, Depth);
    // Writes straight to the descriptor; backtrace_symbols would allocate the strings it returns.
    backtrace_symbols_fd(frames, depth, file);
    constexpr char Separator[] = "--\n";
    (void)!write(file, Separator, sizeof(Separator) - 1);
    tracing = false;
}

void CountAllocation(size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // Zero is a valid descriptor, so only negative values mean that tracing is off.
    if (const int file = traceFile.load(std::memory_order_relaxed); file >= 0) {
        TraceAllocation(file);
    }
}

void CountFree(const void* pointer)
{
    if (pointer != nullptr) {
        frees.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

#endif

#if THICKET_SANITIZER_HOOKS

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {

void OnSanitizerMalloc(const volatile void*, size_t size)
{
    CountAllocation(size);
}

void OnSanitizerFree(const volatile void* pointer)
{
    CountFree(const_cast<const void*>(pointer));
}

// Installed before main, so that every allocation of a run is seen.
const bool sanitizerHooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(&OnSanitizerMalloc, &OnSanitizerFree) != 0;

} // namespace

#endif

#if THICKET_ALLOCATION_HOOKS

// glibc's own entry points: the replacements below count, then forward here.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size)
{
    CountAllocation(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    CountAllocation(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size)
{
    // Adds the whole new size, not the growth: resizing 100 bytes to 150 adds one allocation and
    // 150 bytes.
    CountAllocation(size);
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size)
{
    CountAllocation(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    CountAllocation(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    CountAllocation(size);
    *out = __libc_memalign(alignment, size);
    // Failure is reported through the return value, as POSIX asks, not through errno.
    return *out != nullptr ? 0 : ENOMEM;
}

void free(void* pointer)
{
    CountFree(pointer);
    __libc_free(pointer);
}
}

namespace {

// Calls glibc's entry point directly, since going through the malloc above would count the same
// request twice. A zero size is counted as 0 bytes but asks for one, so that a null result means
// failure.
void* NewOrThrow(size_t size)
{
    CountAllocation(size);
    void* pointer = __libc_malloc(size != 0 ? size : 1);
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

void* AlignedNewOrThrow(size_t size, std::align_val_t alignment)
{
    CountAllocation(size);
    void* pointer = __libc_memalign(static_cast<size_t>(alignment), size != 0 ? size : 1);
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

// Shared by the operator delete forms below. They drop their size and alignment arguments because
// __libc_free needs only the pointer, for memalign blocks too.
void Delete(void* pointer)
{
    CountFree(pointer);
    __libc_free(pointer);
}

} // namespace

void* operator new(size_t size)
{
    return NewOrThrow(size);
}
void* operator new[](size_t size)
{
    return NewOrThrow(size);
}
// The nothrow forms hand back null on failure, so they cannot go through NewOrThrow.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    CountAllocation(size);
    return __libc_malloc(size != 0 ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    CountAllocation(size);
    return __libc_malloc(size != 0 ? size : 1);
}
void* operator new(size_t size, std::align_val_t alignment)
{
    return AlignedNewOrThrow(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment)
{
    return AlignedNewOrThrow(size, alignment);
}
void operator delete(void* pointer) noexcept
{
    Delete(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Delete(pointer);
}
void operator delete(void* pointer, size_t) noexcept
{
    Delete(pointer);
}
void operator delete[](void* pointer, size_t) noexcept
{
    Delete(pointer);
}
void operator delete(void* pointer, std::align_val_t) noexcept
{
    Delete(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept
{
    Delete(pointer);
}
void operator delete(void* pointer, size_t, std::align_val_t) noexcept
{
    Delete(pointer);
}
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept
{
    Delete(pointer);
}

#endif

namespace {

// Goes through std::malloc, not __libc_malloc, so that in a counting build the request also lands
// in the general totals and Bullet's count stays a part of them.
void* BulletAllocate(size_t size)
{
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void BulletFree(void* pointer)
{
    std::free(pointer);
}

} // namespace

namespace Engine::Bench {

bool AllocationCounter::IsActive()
{
#if THICKET_SANITIZER_HOOKS
    return sanitizerHooksInstalled;
#else
    // Zero here means ThreadSanitizer: nothing feeds the general totals, so a reading of zero says
    // nothing about the code measured.
    return THICKET_ALLOCATION_HOOKS != 0;
#endif
}

AllocationCounts AllocationCounter::Now()
{
    // Four separate loads, not one snapshot: while other threads allocate, the fields may come
    // from slightly different moments.
    return {allocations.load(std::memory_order_relaxed), frees.load(std::memory_order_relaxed),
            bytes.load(std::memory_order_relaxed), bulletAllocations.load(std::memory_order_relaxed)};
}

void AllocationCounter::TraceTo(int file)
{
    if (file >= 0) {
        // Its first call loads the unwinder, which allocates: done before tracing.
        void* frame = nullptr;
        backtrace(&frame, 1);
    }
    traceFile.store(file, std::memory_order_relaxed);
}

void AllocationCounter::CountBulletAllocations()
{
    btAlignedAllocSetCustom(&BulletAllocate, &BulletFree);
}

} // namespace Engine::Bench
