#pragma once

#include "engine/core/SlotHandle.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

struct RoutineState;

// Identifies a running timed routine; stale once the routine has ended or stopped.
using RoutineHandle = SlotHandle<RoutineState>;

// The return type of a timed routine: a C++20 coroutine started with
// Component::StartRoutine, which runs it at once up to its first wait.
// Awaitables: WaitFrame, WaitSeconds, WaitUnscaledSeconds, WaitPhysicsStep,
// WaitUntil(predicate) and WaitRoutine(handle).
class Routine {
public:
    struct promise_type {
        RoutineState* State = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        // Frames come from a size-class free list, so starting routines in a
        // steady match allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle value) : handle(value) {}
    Handle handle;
};

enum class WaitKind : uint8_t { None, Frame, Seconds, UnscaledSeconds, PhysicsStep, Until };

namespace Detail {
void SuspendOn(Routine::Handle routine, WaitKind kind, double seconds);
void SuspendUntil(Routine::Handle routine, bool (*predicate)(void*), void* context);
bool IsRoutineRunning(RoutineHandle handle);
} // namespace Detail

// Resumes after the per-frame steps of the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Detail::SuspendOn(routine, WaitKind::Frame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes in the first frame (after the per-frame steps) at which this many
// seconds of scaled time have passed; never in the frame it started waiting.
struct WaitSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Detail::SuspendOn(routine, WaitKind::Seconds, Seconds); }
    void await_resume() const noexcept {}
};

// As WaitSeconds, in unscaled time (runs on while the game is paused).
struct WaitUnscaledSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const
    {
        Detail::SuspendOn(routine, WaitKind::UnscaledSeconds, Seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step (after its contact callbacks).
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Detail::SuspendOn(routine, WaitKind::PhysicsStep, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame (after the per-frame steps) at which the
// predicate holds. The predicate lives in the routine's frame while it waits.
//
// g++ 12 destroys the temporaries of a co_await expression twice, so whatever
// a co_await names in place must be trivially destructible: capture `this`,
// pointers and plain values, never a shared_ptr, std::function or string.
template <class Predicate>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "a WaitUntil predicate may capture only pointers and plain values");
    Predicate Condition;
    explicit WaitUntil(Predicate condition) : Condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { Detail::SuspendUntil(routine, &WaitUntil::Check, this); }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self) { return static_cast<WaitUntil*>(self)->Condition(); }
};

// Resumes in the first frame after the given routine has ended.
struct WaitRoutine {
    RoutineHandle Target;
    bool await_ready() const noexcept { return !Detail::IsRoutineRunning(Target); }
    void await_suspend(Routine::Handle routine) { Detail::SuspendUntil(routine, &WaitRoutine::Check, this); }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self) { return !Detail::IsRoutineRunning(static_cast<WaitRoutine*>(self)->Target); }
};

} // namespace Engine
