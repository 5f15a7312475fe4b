#pragma once

#include <cstdint>

namespace Engine {

// The runtime's clock data, advanced once per frame by the runtime.
struct FrameClock {
    static constexpr float FixedStep = 0.02f;
    // A long stall (a breakpoint, a loading hitch) never turns into one huge step.
    static constexpr float MaxFrameDelta = 1.0f / 3.0f;

    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;
    uint64_t FrameCount = 0;
    uint64_t PhysicsStepCount = 0;
    double SinceStart = 0.0;
    double UnscaledSinceStart = 0.0;
    bool InPhysicsStep = false;

    void BeginFrame(float unscaledDelta);
};

// Time as game code reads it, from the current runtime. Inside a physics step
// the delta time is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return FrameClock::FixedStep; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    // Seconds of scaled time since the runtime started.
    static float SinceStart();
    static float UnscaledSinceStart();
};

} // namespace Engine
