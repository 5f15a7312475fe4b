/*
 * Runs timed routines and recycles the memory of their coroutine frames. Start registers a routine
 * and runs it to its first wait; the awaitable then calls back through the promise's State to
 * record what it waits for. The two resume passes, one for frames and one for physics steps,
 * continue the routines that are due, and Finish frees those that end or are stopped. Each state
 * sits both in the active list and in its owner's linked list, and the two must agree.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>
#include <cstddef>
#include <new>

namespace Engine {

namespace {

// Size-class free lists for coroutine frames (main thread only). Fresh blocks
// are carved from chunks, so the first routine of a size that starts mid-match
// (a zone stage, a rare effect) takes no trip to the heap either.
class FrameAllocator {
public:
    static constexpr size_t ClassSize = 64;
    static constexpr size_t ClassCount = 64; // frames up to 4 KiB are recycled
    static constexpr size_t ChunkSize = 64 * 1024;

    void* Allocate(size_t size)
    {
        const size_t index = ClassOf(size);
        // Release makes the same test on the same size, so a block from the global heap goes back
        // there and never enters a free list.
        if (index >= ClassCount) {
            return ::operator new(size);
        }
        if (FreeBlock* block = freeLists[index]) {
            freeLists[index] = block->Next;
            return block;
        }
        // Carves the full class size, not the requested one, so the block fits any later request
        // of its class.
        return Carve((index + 1) * ClassSize);
    }

    void Release(void* pointer, size_t size)
    {
        const size_t index = ClassOf(size);
        if (index >= ClassCount) {
            ::operator delete(pointer);
            return;
        }
        auto* block = static_cast<FreeBlock*>(pointer);
        // The link is written into the released frame itself, so a free block needs no extra
        // memory. The smallest class, 64 bytes, has ample room for a pointer.
        block->Next = freeLists[index];
        freeLists[index] = block;
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    // Each chunk starts with a link to the one before, so every chunk stays
    // reachable (the leak checker sees them as kept, which they are).
    struct alignas(ClassSize) ChunkHeader {
        ChunkHeader* Previous;
    };

    void* Carve(size_t bytes)
    {
        // A fresh chunk can hold any request that gets here: the largest class is 4096 bytes, and
        // 65536 less the header remains.
        if (chunkLeft < bytes) {
            auto* chunk = static_cast<ChunkHeader*>(::operator new(ChunkSize));
            chunk->Previous = lastChunk;
            lastChunk = chunk;
            chunkNext = reinterpret_cast<std::byte*>(chunk) + sizeof(ChunkHeader);
            chunkLeft = ChunkSize - sizeof(ChunkHeader);
        }
        void* block = chunkNext;
        chunkNext += bytes;
        chunkLeft -= bytes;
        return block;
    }

    // Rounds up to a class: 1 to 64 bytes give 0, 65 gives 1, 4096 gives 63, and 4097 gives 64,
    // which is past the last list.
    static size_t ClassOf(size_t size) { return (size + ClassSize - 1) / ClassSize - 1; }
    std::array<FreeBlock*, ClassCount> freeLists{};
    ChunkHeader* lastChunk = nullptr;
    std::byte* chunkNext = nullptr;
    size_t chunkLeft = 0;
};

FrameAllocator& Frames()
{
    static FrameAllocator allocator;
    return allocator;
}

RoutineState& StateOf(Routine::Handle routine)
{
    // State is null until Start fills it in, so the awaitables work only inside a routine that was
    // started through the scheduler.
    return *routine.promise().State;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return Frames().Allocate(size);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size)
{
    Frames().Release(pointer, size);
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    // A routine that was never started is simply dropped.
    if (handle) {
        handle.destroy();
    }
}

namespace Detail {

void SuspendOn(Routine::Handle routine, WaitKind kind, double seconds)
{
    RoutineState& state = StateOf(routine);
    state.Scheduler->Suspend(state, kind, seconds);
}

void SuspendUntil(Routine::Handle routine, bool (*predicate)(void*), void* context)
{
    RoutineState& state = StateOf(routine);
    state.Scheduler->SuspendUntil(state, predicate, context);
}

} // namespace Detail

RoutineScheduler::RoutineScheduler(const FrameClock& frameClock) : clock(frameClock) {}

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineState& RoutineScheduler::Allocate()
{
    auto [id, state] = states.Emplace();
    state->Id = id;
    state->Scheduler = this;
    return *state;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner)
{
    // From here the scheduler owns the frame, and Finish is what destroys it. A moved-from Routine
    // releases an empty handle and starts nothing.
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    RoutineState& state = Allocate();
    state.Coroutine = coroutine;
    LinkToOwner(state, owner);
    state.ActiveSlot = active.size();
    // Must be set before Resume, because the first co_await in the body reaches the scheduler
    // through it.
    coroutine.promise().State = &state;
    active.push_back(&state);
    // Copied before Resume, since a routine that ends without waiting has its state removed there.
    // The caller then receives a handle that is already stale.
    const RoutineHandle id = state.Id;
    Resume(state);
    return id;
}

void RoutineScheduler::Resume(RoutineState& state)
{
    // Cleared so that a wait made during this run can be told apart. If it is still None
    // afterwards, the routine suspended without registering a wait, nothing would ever resume it,
    // and it is finished.
    state.Kind = WaitKind::None;
    // While this is set, Stop only leaves a request, because a coroutine's frame must not be
    // destroyed while its body is executing.
    state.Running = true;
    state.Coroutine.resume();
    state.Running = false;
    if (state.Coroutine.done() || state.StopRequested || state.Kind == WaitKind::None) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state)
{
    Routine::promise_type& promise = state.Coroutine.promise();
    // Reported before the state is unlinked, because the message needs the owner's type name.
    if (promise.Failure) {
        try {
            std::rethrow_exception(promise.Failure);
        } catch (const std::exception& error) {
            Log::Error(std::string("A routine of ") + std::string(state.Owner->GetTypeName()) +
                       " failed: " + error.what());
        } catch (...) {
            Log::Error(std::string("A routine of ") + std::string(state.Owner->GetTypeName()) + " failed");
        }
    }
    state.Coroutine.destroy();
    // The slot is emptied, not erased: a resume pass may be walking the list by index, and erasing
    // would shift entries under it. Compact closes the gaps later.
    active[state.ActiveSlot] = nullptr;
    needsCompaction = true;
    UnlinkFromOwner(state);
    // Last: the state is gone from here on, and its handle reads as stale.
    states.Remove(state.Id);
}

void RoutineScheduler::Stop(RoutineHandle routine)
{
    // Stale handles and routines already asked to stop both end here, so stopping twice does
    // nothing.
    if (!IsRunning(routine)) {
        return;
    }
    RoutineState& state = *states.Get(routine);
    if (state.Running) {
        // It is on the stack right now: end it when it next suspends.
        state.StopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::LinkToOwner(RoutineState& state, Component& owner)
{
    state.Owner = &owner;
    state.OwnerPrevious = nullptr;
    // New routines go to the head of the owner's list, so linking takes constant time and
    // StopAllOf meets the newest first.
    state.OwnerNext = owner.routines;
    if (owner.routines != nullptr) {
        owner.routines->OwnerPrevious = &state;
    }
    owner.routines = &state;
}

void RoutineScheduler::UnlinkFromOwner(RoutineState& state)
{
    // A state with no predecessor is the head, so the owner's own pointer has to move on instead.
    if (state.OwnerPrevious != nullptr) {
        state.OwnerPrevious->OwnerNext = state.OwnerNext;
    } else if (state.Owner != nullptr) {
        state.Owner->routines = state.OwnerNext;
    }
    if (state.OwnerNext != nullptr) {
        state.OwnerNext->OwnerPrevious = state.OwnerPrevious;
    }
    state.Owner = nullptr;
    state.OwnerPrevious = nullptr;
    state.OwnerNext = nullptr;
}

void RoutineScheduler::StopAllOf(const Component& owner)
{
    // Only the owner's own routines: deactivating an object costs what it runs,
    // not what the whole scene runs.
    for (RoutineState* state = owner.routines; state != nullptr;) {
        // Read before Stop, which may remove the state and clear its links.
        RoutineState* next = state->OwnerNext;
        Stop(state->Id);
        state = next;
    }
}

void RoutineScheduler::StopEverything()
{
    // The size is read again on each turn, so a routine started while another is being destroyed
    // is stopped as well.
    for (size_t i = 0; i < active.size(); ++i) {
        if (RoutineState* state = active[i]) {
            Stop(state->Id);
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const
{
    const RoutineState* state = states.Get(routine);
    // A routine asked to stop counts as ended at once, although its state lives on until it next
    // suspends.
    return state != nullptr && state->Coroutine && !state->StopRequested;
}

int RoutineScheduler::RunningCount() const
{
    int count = 0;
    for (const RoutineState* state : active) {
        count += state != nullptr && !state->StopRequested ? 1 : 0;
    }
    return count;
}

void RoutineScheduler::Suspend(RoutineState& state, WaitKind kind, double seconds)
{
    state.Kind = kind;
    // The frame and step are noted for every kind of wait, as the resume passes compare them with
    // the clock to avoid resuming too early.
    state.RegisteredFrame = clock.FrameCount;
    state.RegisteredStep = clock.PhysicsStepCount;
    if (kind == WaitKind::Seconds) {
        // At 10.0 seconds a wait of 2.5 gives 12.5, and the routine resumes in the first frame
        // whose clock has reached that.
        state.ResumeAt = clock.SinceStart + seconds;
    } else if (kind == WaitKind::UnscaledSeconds) {
        state.ResumeAt = clock.UnscaledSinceStart + seconds;
    }
}

void RoutineScheduler::SuspendUntil(RoutineState& state, bool (*predicate)(void*), void* context)
{
    Suspend(state, WaitKind::Until, 0.0);
    state.Predicate = predicate;
    // The context is the awaitable, which lives in the suspended coroutine's frame, so the pointer
    // holds until the routine is resumed or destroyed.
    state.PredicateContext = context;
}

bool RoutineScheduler::IsDue(const RoutineState& state) const
{
    // A wait registered in this frame is not due yet, so even a wait of zero seconds lasts until
    // the next frame. Predicates are not called before then either.
    if (state.RegisteredFrame >= clock.FrameCount) {
        return false;
    }
    switch (state.Kind) {
    case WaitKind::Frame:
        return true;
    case WaitKind::Seconds:
        return clock.SinceStart >= state.ResumeAt;
    case WaitKind::UnscaledSeconds:
        return clock.UnscaledSinceStart >= state.ResumeAt;
    case WaitKind::Until:
        return state.Predicate(state.PredicateContext);
    default:
        return false;
    }
}

void RoutineScheduler::ResumePhysicsWaiters()
{
    // Only routines that were waiting before this step's resume phase began.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* state = active[i];
        // A wait registered at step 7 is due once the count reads 8, so the count must be advanced
        // before this pass. If the routine waits again during the pass it registers 8 and stays
        // put until 9.
        if (state != nullptr && state->Kind == WaitKind::PhysicsStep &&
            state->RegisteredStep < clock.PhysicsStepCount) {
            Resume(*state);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaiters()
{
    // Fixed up front: routines started during the pass are appended beyond it and have already run
    // to their first wait. Indexing is needed because such an append may reallocate the list.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* state = active[i];
        if (state != nullptr && state->Kind != WaitKind::PhysicsStep && IsDue(*state)) {
            Resume(*state);
        }
    }
    // Runs only after the loop, since it moves entries to new indices.
    Compact();
}

void RoutineScheduler::Compact()
{
    if (!needsCompaction) {
        return;
    }
    size_t kept = 0;
    for (RoutineState* state : active) {
        if (state != nullptr) {
            // Finish clears the list entry through ActiveSlot, so it must follow the move: in A,
            // empty, C the slot of C goes from 2 to 1. Order is kept, and writing in place works
            // because kept never overtakes the entry being read.
            state->ActiveSlot = kept;
            active[kept++] = state;
        }
    }
    active.resize(kept);
    needsCompaction = false;
}

} // namespace Engine
