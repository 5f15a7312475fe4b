/*
 * Runs coroutines on a small component and checks when their waits end and what stops them. A
 * routine is made by calling a member of Counter and handed to StartRoutine, whose handle then
 * answers whether it still runs. Stepping the runtime is what resumes it, so the tests count
 * frames and compare them with Ticks and Finished. Deactivating an object ends its routines at
 * once, destroying it ends them with the frame, and disabling the component leaves them running.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/core/ComponentOf.h"

#include <vector>

using Engine::Routine;
using Engine::RoutineHandle;

namespace {

// A component whose routines count how often they resumed.
class Counter : public Engine::ComponentOf<Counter> {
public:
    int Ticks = 0;
    bool Finished = false;
    bool Flag = false;

    Routine TickEveryFrame()
    {
        for (;;) {
            co_await Engine::WaitFrame{};
            ++Ticks;
        }
    }
    Routine WaitThenFinish(float seconds)
    {
        co_await Engine::WaitSeconds{seconds};
        Finished = true;
    }
    Routine WaitForFlag()
    {
        co_await Engine::WaitUntil([this] { return Flag; });
        Finished = true;
    }
    // Takes a pointer because the handle exists only after StartRoutine has returned. The body may
    // read it after its first wait, by which time the caller has stored it, and the caller's
    // handle must live that long.
    Routine StopsItself(RoutineHandle* self)
    {
        co_await Engine::WaitFrame{};
        StopRoutine(*self);
        ++Ticks; // runs on to the next wait, where it ends
        co_await Engine::WaitFrame{};
        ++Ticks;
    }
    Routine Fails()
    {
        co_await Engine::WaitFrame{};
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public Testing::RuntimeFixture {
protected:
    Counter& MakeCounter() { return GetRuntime().CreateObject("counter").AddComponent<Counter>(); }
};

} // namespace

TEST_F(RoutineTest, WaitSecondsUsesScaledTime)
{
    struct Case {
        float Scale;
        float Seconds;
        int FramesBeforeDone; // at 0.1 s per frame
    };
    // Scaled time per frame is 0.1 * Scale: at 0.5 a wait of 0.5 s needs ten frames of 0.05, and
    // at 2 a wait of 0.35 s ends in the second frame, at 0.4. A wait of zero still takes one
    // frame.
    for (const Case c : {Case{1.0f, 0.5f, 5}, Case{0.5f, 0.5f, 10}, Case{1.0f, 0.0f, 1}, Case{2.0f, 0.35f, 2}}) {
        Counter& counter = MakeCounter();
        GetRuntime().GetClock().TimeScale = c.Scale;
        counter.StartRoutine(counter.WaitThenFinish(c.Seconds));
        int frames = 0;
        // The limit of 100 frames turns a wait that does not end into a failed check instead of an
        // endless loop.
        while (!counter.Finished && frames < 100) {
            Step(1, 0.1f);
            ++frames;
        }
        EXPECT_EQ(frames, c.FramesBeforeDone) << "scale " << c.Scale << " seconds " << c.Seconds;
        GetRuntime().Destroy(*counter.GetSceneObject());
    }
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot)
{
    Counter& counter = MakeCounter();
    const RoutineHandle routine = counter.StartRoutine(counter.TickEveryFrame());
    Step(2);
    EXPECT_EQ(counter.Ticks, 2);

    // The ticks go on from 2 to 4 while the component is disabled.
    counter.SetEnabled(false);
    Step(2);
    EXPECT_EQ(counter.Ticks, 4);
    EXPECT_TRUE(GetRuntime().Routines().IsRunning(routine));

    counter.GetSceneObject()->SetActive(false);
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(routine));
    counter.GetSceneObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(counter.Ticks, 4) << "reactivation does not restart routines";
}

TEST_F(RoutineTest, ARoutineOnAnInactiveObjectDoesNotStart)
{
    Counter& counter = MakeCounter();
    counter.GetSceneObject()->SetActive(false);
    // The refusal shows as a null handle and a logged warning, not as an exception.
    const RoutineHandle routine = counter.StartRoutine(counter.TickEveryFrame());
    EXPECT_TRUE(routine.IsNull());
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "Counter on \"counter\" tried to start a routine"));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameTheConditionHolds)
{
    Counter& counter = MakeCounter();
    counter.StartRoutine(counter.WaitForFlag());
    Step(3);
    EXPECT_FALSE(counter.Finished);
    // The condition is looked at again during a frame, so setting the flag alone resumes nothing
    // until the next step.
    counter.Flag = true;
    Step(1);
    EXPECT_TRUE(counter.Finished);
}

TEST_F(RoutineTest, StoppingARoutineFromInsideEndsItAtItsNextWait)
{
    Counter& counter = MakeCounter();
    RoutineHandle self;
    self = counter.StartRoutine(counter.StopsItself(&self));
    Step(3);
    // The first frame resumes it, it stops itself and still adds one tick; the second increment
    // lies behind the wait where it ends.
    EXPECT_EQ(counter.Ticks, 1);
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(self));
    EXPECT_EQ(GetRuntime().Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivatingAnObjectStopsExactlyItsOwnRoutines)
{
    Counter& first = MakeCounter();
    Counter& second = MakeCounter();
    Counter& third = MakeCounter();
    std::vector<RoutineHandle> routines;
    // Two routines per counter, in turn: 0 and 1 belong to the first, 2 and 3 to the second, 4 and
    // 5 to the third. The 5 s waits cannot finish in this test, as three frames cover at most one
    // second.
    for (Counter* counter : {&first, &second, &third}) {
        routines.push_back(counter->StartRoutine(counter->TickEveryFrame()));
        routines.push_back(counter->StartRoutine(counter->WaitThenFinish(5.0f)));
    }
    RoutineHandle self;
    self = second.StartRoutine(second.StopsItself(&self));
    second.GetSceneObject()->SetActive(false);
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(routines[2]));
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(routines[3]));
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(self));
    for (const size_t kept : {0u, 1u, 4u, 5u}) {
        EXPECT_TRUE(GetRuntime().Routines().IsRunning(routines[kept])) << kept;
    }
    second.GetSceneObject()->SetActive(true);
    const RoutineHandle again = second.StartRoutine(second.TickEveryFrame());
    Step(2);
    // Both ticks come from the new routine; the stopped ones, including the one that would stop
    // itself, add none.
    EXPECT_EQ(second.Ticks, 2) << "a routine started after the stop runs";
    EXPECT_EQ(first.Ticks, 2);
    GetRuntime().Destroy(*first.GetSceneObject());
    Step();
    EXPECT_TRUE(GetRuntime().Routines().IsRunning(again));
    // Left are the new routine and the two of the third counter; the first counter's went with its
    // object.
    EXPECT_EQ(GetRuntime().Routines().RunningCount(), 3);
}

TEST_F(RoutineTest, WaitRoutineResumesAfterTheOtherEnds)
{
    class Parent : public Engine::ComponentOf<Parent> {
    public:
        bool Done = false;
        Routine Run(Counter& counter)
        {
            // The inner routine belongs to the counter, and its handle is what the outer one waits
            // on. Done copies Finished on resuming, so it turns true only if the inner routine got
            // to its end first.
            co_await Engine::WaitRoutine{counter.StartRoutine(counter.WaitThenFinish(0.1f))};
            Done = counter.Finished;
        }
    };
    Counter& counter = MakeCounter();
    Parent& parent = counter.GetSceneObject()->AddComponent<Parent>();
    parent.StartRoutine(parent.Run(counter));
    Step(10);
    EXPECT_TRUE(parent.Done);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds)
{
    ExpectErrors();
    Counter& counter = MakeCounter();
    const RoutineHandle routine = counter.StartRoutine(counter.Fails());
    // The routine throws when the first frame resumes it; the exception ends up in the log and
    // does not leave Step.
    Step(2);
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(routine));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "A routine of Counter failed: boom"));
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutinesAtTheEndOfTheFrame)
{
    Counter& counter = MakeCounter();
    const RoutineHandle routine = counter.StartRoutine(counter.TickEveryFrame());
    GetRuntime().Destroy(*counter.GetSceneObject());
    // Still running here, because the object lives on until the frame ends.
    EXPECT_TRUE(GetRuntime().Routines().IsRunning(routine));
    Step(1);
    EXPECT_FALSE(GetRuntime().Routines().IsRunning(routine));
}
