/*
 * Checks the per-runtime state that State makes on first use and FindState merely looks up.
 * Counted components raise a shared tally when created and lower it in their destructor, so the
 * tally has to outlive them. Destructors write to a journal, and the sequence of its lines proves
 * that.
 */
#include "engine/core/ComponentOf.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

struct Tally {
    int Count = 0;
    ~Tally() { Journal().push_back("tally gone"); }
};

// Counts itself in its runtime's tally, and leaves it when it goes.
class Counted : public Engine::ComponentOf<Counted> {
public:
    ~Counted() override
    {
        // The pointer is null if OnCreated never ran, as then there is nothing to take back.
        if (tally != nullptr) {
            // Writes to the state during teardown, which is valid only while the runtime still
            // keeps it.
            --tally->Count;
            Journal().push_back("counted gone");
        }
    }

protected:
    void OnCreated() override
    {
        tally = &GetRuntime().State<Tally>();
        ++tally->Count;
    }

private:
    Tally* tally = nullptr;
};

TEST(RuntimeStatesTest, AStateIsMadeOnFirstUseOncePerRuntime)
{
    Engine::Runtime first;
    EXPECT_EQ(first.FindState<Tally>(), nullptr);
    Tally& tally = first.State<Tally>();
    EXPECT_EQ(&first.State<Tally>(), &tally);
    EXPECT_EQ(first.FindState<Tally>(), &tally);
    Engine::Runtime second;
    EXPECT_EQ(second.FindState<Tally>(), nullptr);
    EXPECT_NE(&second.State<Tally>(), &tally);
}

TEST(RuntimeStatesTest, TwoRuntimesKeepTheirOwnAndTheStateOutlastsTheComponents)
{
    Journal().clear();
    {
        Engine::Runtime first;
        first.CreateObject("A").AddComponent<Counted>();
        first.CreateObject("B").AddComponent<Counted>();
        {
            Engine::Runtime second;
            second.CreateObject("C").AddComponent<Counted>();
            EXPECT_EQ(first.State<Tally>().Count, 2);
            EXPECT_EQ(second.State<Tally>().Count, 1);
        }
        // The end of the second runtime has not touched this one's count.
        EXPECT_EQ(first.State<Tally>().Count, 2);
    }
    // The inner runtime goes first with its one component and tally, then the outer one with two
    // components and its tally.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"counted gone", "tally gone", "counted gone", "counted gone", "tally gone"}));
}

} // namespace
