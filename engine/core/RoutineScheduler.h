#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SlotTable.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;
struct FrameClock;
class RoutineScheduler;

struct RoutineState {
    Routine::Handle Coroutine;
    RoutineScheduler* Scheduler = nullptr;
    Component* Owner = nullptr;
    RoutineHandle Id;
    size_t ActiveSlot = 0;
    WaitKind Kind = WaitKind::None;
    double ResumeAt = 0.0;
    uint64_t RegisteredFrame = 0;
    uint64_t RegisteredStep = 0;
    bool (*Predicate)(void*) = nullptr;
    void* PredicateContext = nullptr;
    bool Running = false;
    bool StopRequested = false;
    // The owner's other routines: stopping a component's routines walks only these.
    RoutineState* OwnerPrevious = nullptr;
    RoutineState* OwnerNext = nullptr;
};

// Runs the timed routines of one runtime. A routine belongs to the component
// that started it; it is resumed in the frame phase its wait names, and a
// stopped routine's coroutine frame is destroyed at once (or, if it is the one
// running, as soon as it suspends).
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component& owner);
    void Stop(RoutineHandle routine);
    void StopAllOf(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle routine) const;
    int RunningCount() const;

    void ResumePhysicsWaiters();
    void ResumeFrameWaiters();

    void Suspend(RoutineState& state, WaitKind kind, double seconds);
    void SuspendUntil(RoutineState& state, bool (*predicate)(void*), void* context);

private:
    RoutineState& Allocate();
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    static void LinkToOwner(RoutineState& state, Component& owner);
    static void UnlinkFromOwner(RoutineState& state);
    bool IsDue(const RoutineState& state) const;
    void Compact();

    const FrameClock& clock;
    SlotTable<RoutineState, RoutineHandle> states;
    std::vector<RoutineState*> active;
    bool needsCompaction = false;
};

} // namespace Engine
