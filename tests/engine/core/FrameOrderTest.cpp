/*
 * Drives whole frames and compares what ran, and in which sequence, with a written list. Probes, a
 * routine, a recording physics world and the draw hook append to the one journal of
 * ProbeComponent, so their lines interleave just as the calls happened. The later tests read the
 * clock instead, to pin how frame time turns into physics steps. The journal is static and
 * outlives a runtime, so it is emptied before a test and again after warm-up frames.
 */
#include "tests/engine/core/ProbeComponent.h"
#include "tests/support/RuntimeFixture.h"

using Engine::SceneObject;
using Testing::ProbeComponent;

namespace {

std::vector<std::string>& Journal()
{
    return ProbeComponent::Journal();
}

// Stands in for a physics world: records its step and callback phases.
class RecordingWorld : public Engine::IPhysicsWorld {
public:
    void Step(float) override { Journal().push_back("world:step"); }
    void DeliverCallbacks() override { Journal().push_back("world:callbacks"); }
};

// Alternates a frame wait with a physics wait, so its two journal lines show where in a frame each
// kind of wait ends.
class RoutineRecorder : public Engine::ComponentOf<RoutineRecorder> {
protected:
    void OnFirstFrame() override { StartRoutine(Record()); }

private:
    Engine::Routine Record()
    {
        for (;;) {
            co_await Engine::WaitFrame{};
            Journal().push_back("routine:frame");
            co_await Engine::WaitPhysicsStep{};
            Journal().push_back("routine:physics");
        }
    }
};

// Enables a sleeping probe from its physics step.
class Waker : public Engine::ComponentOf<Waker> {
public:
    Engine::Ref<ProbeComponent> Sleeper;

protected:
    void OnPhysicsStep() override
    {
        if (ProbeComponent* sleeper = Sleeper.Get()) {
            sleeper->SetEnabled(true);
        }
    }
};

class FrameOrderTest : public Testing::RuntimeFixture {
protected:
    FrameOrderTest() { Journal().clear(); }
};

} // namespace

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder)
{
    GetRuntime().SetPhysicsWorldFactory([](Engine::Scene&) { return std::make_unique<RecordingWorld>(); });
    SceneObject& object = GetRuntime().CreateObject("object");
    object.AddComponent<ProbeComponent>().Label = "p";
    object.AddComponent<RoutineRecorder>();
    // The warm-up frame uses up the first-frame hooks and starts the routine, so the two recorded
    // frames hold recurring work alone.
    Step(1, 0.02f);
    Journal().clear();
    GetRuntime().SetDrawHook([] { Journal().push_back("draw"); });
    Step(2, 0.02f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{
                  // the routine's frame wait ends after the per-frame steps
                  "p:physics", "world:step", "world:callbacks", "p:frame", "routine:frame", "p:after", "draw",
                  // its physics wait ends after the next step's callbacks; a wait
                  // never ends in the frame it began
                  "p:physics", "world:step", "world:callbacks", "routine:physics", "p:frame", "p:after", "draw"}));
}

TEST_F(FrameOrderTest, AComponentEnabledDuringPhysicsStartsBeforeTheFrameSteps)
{
    SceneObject& object = GetRuntime().CreateObject("object");
    auto& sleeper = object.AddComponent<ProbeComponent>();
    sleeper.Label = "s";
    sleeper.SetEnabled(false);
    object.AddComponent<Waker>().Sleeper = &sleeper;
    // No time passes, so no physics step runs and the waker leaves the sleeper disabled.
    Step(1, 0.0f);
    Journal().clear();
    Step(1, 0.02f);
    // There is no "s:physics", because the probe was enabled while that step was already under
    // way.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"s:enabled", "s:first", "s:frame", "s:after"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowScaledTime)
{
    struct Case {
        float Delta;
        float Scale;
        int Frames;
        int ExpectedSteps;
    };
    // A step is 0.02 s long and leftover time carries over: two frames of 0.01 make one step, two
    // of 0.05 make 0.1 s and so five.
    const Case cases[] = {
        {0.02f, 1.0f, 1, 1},
        {0.01f, 1.0f, 1, 0},
        {0.01f, 1.0f, 2, 1},
        {0.05f, 1.0f, 2, 5},
        {0.02f, 0.0f, 10, 0},
        {0.02f, 2.0f, 1, 2},
        {1.0f, 1.0f, 1, Engine::Runtime::MaxPhysicsStepsPerFrame}, // the frame delta is capped too
    };
    for (const Case& c : cases) {
        // A new runtime per case keeps leftover time and the scale from reaching the next one.
        Engine::Runtime runtime;
        runtime.GetClock().TimeScale = c.Scale;
        const uint64_t before = runtime.GetClock().PhysicsStepCount;
        for (int i = 0; i < c.Frames; ++i) {
            runtime.Frame(c.Delta);
        }
        EXPECT_EQ(static_cast<int>(runtime.GetClock().PhysicsStepCount - before), c.ExpectedSteps)
            << "delta " << c.Delta << " scale " << c.Scale << " frames " << c.Frames;
    }
}

TEST_F(FrameOrderTest, TheFrameDeltaIsCappedAtAThirdOfASecond)
{
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(GetRuntime().GetClock().DeltaTime, 1.0f / 3.0f);
    // The scale acts on DeltaTime but not on UnscaledDeltaTime: 0.1 * 0.5 = 0.05.
    GetRuntime().GetClock().TimeScale = 0.5f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(GetRuntime().GetClock().DeltaTime, 0.05f);
    EXPECT_FLOAT_EQ(GetRuntime().GetClock().UnscaledDeltaTime, 0.1f);
}
