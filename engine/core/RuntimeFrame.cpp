// The phases of one frame, in the order documented on Runtime.
#include "engine/core/HookGuard.h"
#include "engine/core/Runtime.h"

#include <cmath>

namespace Engine {

using Detail::Guarded;

namespace {

// Null entries are components unregistered since the last compaction. The started check holds back
// components whose OnFirstFrame has not been called yet.
bool IsRunnable(const Component* component)
{
    return component != nullptr && component->HasStarted() && component->IsActiveAndEnabled();
}

} // namespace

// The start queue is drained twice so that components enabled during the physics steps get
// OnFirstFrame before OnFrame. Destruction and scene loads wait for EndFrame, after drawing.
void Runtime::Frame(float unscaledDeltaSeconds)
{
    clock.BeginFrame(unscaledDeltaSeconds);
    RunStartQueue();
    RunPhysicsSteps();
    RunStartQueue();
    RunFrameSteps();
    routines.ResumeFrameWaiters();
    RunAfterFrameSteps();
    if (drawHook) {
        drawHook();
    }
    EndFrame();
}

void Runtime::RunStartQueue()
{
    // Components enabled by a first-frame hook start in this same pass.
    std::vector<Component*> batch;
    while (!startQueue.empty()) {
        batch.swap(startQueue);
        for (Component* component : batch) {
            // An entry may be out of date: the component may have been disabled since, or queued
            // twice by being disabled and enabled again before starting. A disabled one is dropped
            // here, and EnableComponent queues it again later.
            if (component->enabledHookActive && !component->started && !component->owner->IsPendingDestroy()) {
                // Set before the hook, so that disabling and enabling the component inside it does
                // not queue a second start.
                component->started = true;
                Guarded(*component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
            }
        }
        batch.clear();
        // Keep the larger buffer for the queue so a steady frame allocates nothing.
        if (startQueue.empty() && batch.capacity() > startQueue.capacity()) {
            batch.swap(startQueue);
        }
    }
}

void Runtime::RunPhysicsSteps()
{
    physicsAccumulator += clock.DeltaTime;
    int steps = 0;
    // Lets a step run when rounding leaves the sum a hair short. The accumulator can then end
    // slightly below zero, which the next frame's time makes up.
    constexpr double Tolerance = 1e-7;
    while (physicsAccumulator + Tolerance >= FrameClock::FixedStep && steps < MaxPhysicsStepsPerFrame) {
        RunOnePhysicsStep();
        physicsAccumulator -= FrameClock::FixedStep;
        ++steps;
    }
    if (physicsAccumulator >= FrameClock::FixedStep) {
        // Too far behind: drop what could not be caught up rather than spiral.
        physicsAccumulator = std::fmod(physicsAccumulator, static_cast<double>(FrameClock::FixedStep));
    }
}

void Runtime::RunOnePhysicsStep()
{
    clock.InPhysicsStep = true;
    ++clock.PhysicsStepCount;
    // Hooks may register components, which go at the end of the list past count and wait for the
    // next step. Indices survive the list growing, where iterators might not.
    const size_t count = physicsList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = physicsList[i];
        if (IsRunnable(component)) {
            Guarded(*component, "OnPhysicsStep", [&] { component->OnPhysicsStep(); });
        }
    }
    // Only loaded scenes have a world: persistent objects are managers, not bodies.
    if (IPhysicsWorld* world = activeScene->GetPhysics()) {
        // Hooks run before the world moves, and callbacks and waiting routines after it.
        // InPhysicsStep stays true through all of them.
        world->Step(FrameClock::FixedStep);
        world->DeliverCallbacks();
    }
    routines.ResumePhysicsWaiters();
    clock.InPhysicsStep = false;
}

void Runtime::RunFrameSteps()
{
    // Components created during this phase are not started yet, so they wait.
    const size_t count = frameList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = frameList[i];
        if (IsRunnable(component)) {
            Guarded(*component, "OnFrame", [&] { component->OnFrame(); });
        }
    }
}

void Runtime::RunAfterFrameSteps()
{
    // A component created during OnFrame may already be in this list, but IsRunnable passes over
    // it until it has started.
    const size_t count = afterFrameList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = afterFrameList[i];
        if (IsRunnable(component)) {
            Guarded(*component, "OnAfterFrame", [&] { component->OnAfterFrame(); });
        }
    }
}

// Requested destroys finish before a pending load begins, and the second pass handles requests
// raised by the load itself. Compaction comes last because it moves entries, which would upset a
// list walk in progress.
void Runtime::EndFrame()
{
    ProcessDestroyQueue();
    if (pendingLoad) {
        PerformSceneLoad(pendingLoad->SceneName);
        ProcessDestroyQueue();
    }
    CompactLists();
}

void Runtime::CompactLists()
{
    persistentScene->Compact();
    activeScene->Compact();
    templateScene->Compact();
    if (!listsNeedCompaction) {
        return;
    }
    // Closes gaps in place, since kept never passes the reading position: A, null, C becomes A, C,
    // and C's slot goes from 2 to 1. The slot must follow the move, because Unlist later writes
    // null through it and would otherwise blank another component's entry.
    auto compact = [](std::vector<Component*>& list, size_t Component::*slot) {
        size_t kept = 0;
        for (Component* component : list) {
            if (component != nullptr) {
                component->*slot = kept;
                list[kept++] = component;
            }
        }
        list.resize(kept);
    };
    compact(frameList, &Component::frameSlot);
    compact(afterFrameList, &Component::afterFrameSlot);
    compact(physicsList, &Component::physicsSlot);
    listsNeedCompaction = false;
}

} // namespace Engine
