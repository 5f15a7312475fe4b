/*
 * Checks the rules of Event: listeners run in the order they were added, removal goes by target
 * and method or by token, and a raise works on the listeners present when it began. Listeners
 * append a line to a shared list of calls, and each test compares that list with the exact
 * sequence it expects. The last test covers a listener whose component is freed while still
 * registered.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace {

// Global so that Listener, lambdas and local classes can all write to it; the fixture empties it
// before each test.
std::vector<std::string> calls;

struct Listener {
    std::string Name;
    void First(int value) { calls.push_back(Name + ".First(" + std::to_string(value) + ")"); }
    void Second(int value) { calls.push_back(Name + ".Second(" + std::to_string(value) + ")"); }
};

class EventTest : public Testing::RuntimeFixture {
protected:
    EventTest() { calls.clear(); }
};

} // namespace

TEST_F(EventTest, ListenersRunInTheOrderTheyWereAdded)
{
    Engine::Event<int> event;
    Listener a{"a"};
    Listener b{"b"};
    // Adding b before a, and a twice with another listener between, shows that the order follows
    // the calls to Add and not the objects.
    event.Add(&b, &Listener::First);
    event.Add(&a, &Listener::Second);
    event.Add([](int value) { calls.push_back("lambda(" + std::to_string(value) + ")"); });
    event.Add(&a, &Listener::First);
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.First(7)", "a.Second(7)", "lambda(7)", "a.First(7)"}));
}

TEST_F(EventTest, RemovalMatchesBothTargetAndMethod)
{
    Engine::Event<int> event;
    Listener a{"a"};
    Listener b{"b"};
    event.Add(&a, &Listener::First);
    event.Add(&a, &Listener::Second);
    event.Add(&b, &Listener::First);
    event.Add(&a, &Listener::First);
    event.Remove(&a, &Listener::First);  // both entries of that pair go
    event.Remove(&b, &Listener::Second); // absent: nothing happens
    event.Raise(1);
    // The surviving entries keep their order, and b keeps First because the removal named Second.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Second(1)", "b.First(1)"}));
}

TEST_F(EventTest, RaisingWithNoListenersDoesNothing)
{
    Engine::Event<> empty;
    empty.Raise();
    Engine::Event<Listener*, const std::string&> withPointer;
    withPointer.Raise(nullptr, "absent payloads are fine");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, ChangesDuringARaiseApplyFromTheNextRaise)
{
    Engine::Event<int> event;
    Listener late{"late"};
    Listener removed{"removed"};
    // Declared before Add so that the lambda can capture it by reference; by the time an event is
    // raised it holds the token needed for self-removal.
    Engine::ListenerToken self;
    self = event.Add([&](int value) {
        calls.push_back("self(" + std::to_string(value) + ")");
        event.Remove(self);
        event.Remove(&removed, &Listener::First);
        event.Add(&late, &Listener::First);
    });
    event.Add(&removed, &Listener::First);
    event.Raise(1);
    event.Raise(2);
    // In the first raise "removed" is still called although it was just taken off, and "late" is
    // not called yet. The second raise then finds only "late", which is also the one listener
    // counted below.
    EXPECT_EQ(calls, (std::vector<std::string>{"self(1)", "removed.First(1)", "late.First(2)"}));
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST_F(EventTest, ANestedRaiseSeesTheListenersOfItsOwnMoment)
{
    Engine::Event<int> event;
    event.Add([&](int value) {
        calls.push_back("outer(" + std::to_string(value) + ")");
        // Stops the recursion: raising 1 calls the listener again with 2, which raises nothing
        // more.
        if (value == 1) {
            event.Raise(2);
        }
    });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer(1)", "outer(2)"}));
}

TEST_F(EventTest, AListenerWhoseComponentWasFreedIsSkippedAndReported)
{
    class Hearer : public Engine::ComponentOf<Hearer> {
    public:
        void Hear(int) { calls.push_back("heard"); }
    };
    // The second raise logs an error on purpose, so the fixture has to be told before it happens.
    ExpectErrors();
    Engine::Event<int> event;
    Engine::SceneObject& object = GetRuntime().CreateObject("hearer");
    event.Add(&object.AddComponent<Hearer>(), &Hearer::Hear);
    event.Raise(1);
    GetRuntime().Destroy(object);
    // The frame between Destroy and the next raise lets the component really go, while the event
    // still holds its entry.
    Step();
    event.Raise(2);
    // Heard once, from the first raise; the second skips the freed component and writes to the log
    // without calling into it.
    EXPECT_EQ(calls, (std::vector<std::string>{"heard"}));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "no longer exists"));
}
