/*
 * Checks a table that owns its values and hands out a handle, made of a slot index and a
 * generation, for each one. Tests add values with Emplace, reach them with Get and drop them with
 * Remove, then compare handles, pointers and counts. Counted keeps a static tally of living
 * instances, which shows when the table runs a destructor. That tally is shared by the tests, so
 * it has to be set to zero before a test relies on it.
 */
#include "engine/core/SlotTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::SlotTable;
using Handle = Engine::SlotHandle<struct TestTag>;

// Counts the instances alive, so that a test sees when the table destroys one.
struct Counted {
    static int Alive;
    explicit Counted(std::string name, bool fail = false) : Name(std::move(name))
    {
        // Throwing before the increment keeps the tally right: the destructor does not run for an
        // object whose constructor threw, so nothing would take the count back.
        if (fail) {
            throw std::runtime_error("refused");
        }
        ++Alive;
    }
    ~Counted() { --Alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    std::string Name;
};
int Counted::Alive = 0;

class SlotTableTest : public ::testing::Test {
protected:
    // The tally is static and outlives a single test, while the table is made anew for each one.
    void SetUp() override { Counted::Alive = 0; }
    SlotTable<Counted, Handle> table;
};

TEST_F(SlotTableTest, AHandleReachesItsValueUntilTheValueIsRemoved)
{
    // Emplace returns a pair, the handle and a pointer to the new value, so Get can be checked
    // against that very address.
    const auto [first, value] = table.Emplace("first");
    const Handle second = table.Emplace("second").first;
    EXPECT_EQ(table.Get(first), value);
    EXPECT_EQ(table.Get(second)->Name, "second");
    EXPECT_EQ(table.Count(), 2);

    EXPECT_TRUE(table.Remove(first));
    EXPECT_EQ(table.Get(first), nullptr);
    EXPECT_FALSE(table.Remove(first));
    EXPECT_EQ(table.Get(second)->Name, "second");
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(Counted::Alive, 1) << "a removed value is destroyed at once";
}

TEST_F(SlotTableTest, NullAndNeverIssuedHandlesReachNothing)
{
    table.Emplace("only");
    EXPECT_EQ(table.Get(Handle{}), nullptr);
    // Only slot 0 exists, so index 7 lies past the end. The next line names a slot that does
    // exist, but with a generation it has not reached yet.
    EXPECT_EQ(table.Get(Handle{7, 1}), nullptr);
    EXPECT_EQ(table.Get(Handle{0, 2}), nullptr);
    EXPECT_FALSE(table.Remove(Handle{}));
}

// The generation changes when a value is removed, never when one is added, and
// a freed slot is reused before a new one is made, the last freed first.
TEST_F(SlotTableTest, RemovingBumpsTheGenerationAndFreedSlotsAreReusedLastFreedFirst)
{
    const Handle a = table.Emplace("a").first;
    const Handle b = table.Emplace("b").first;
    EXPECT_EQ(a, (Handle{0, 1}));
    EXPECT_EQ(b, (Handle{1, 1}));
    // Freed in the order 0, 1, so c takes slot 1 and d slot 0, both at generation 2. With no free
    // slot left, e opens slot 2 at generation 1.
    table.Remove(a);
    table.Remove(b);
    const Handle c = table.Emplace("c").first;
    const Handle d = table.Emplace("d").first;
    const Handle e = table.Emplace("e").first;
    EXPECT_EQ(c, (Handle{1, 2}));
    EXPECT_EQ(d, (Handle{0, 2}));
    EXPECT_EQ(e, (Handle{2, 1}));
    EXPECT_EQ(table.Get(b), nullptr) << "the slot's new value is not the old handle's";
    EXPECT_EQ(table.Get(c)->Name, "c");
}

TEST_F(SlotTableTest, AValueKeepsItsAddressWhileOthersComeAndGo)
{
    const auto [handle, kept] = table.Emplace("kept");
    std::vector<Handle> others;
    for (int i = 0; i < 500; ++i) {
        others.push_back(table.Emplace(std::to_string(i)).first);
    }
    // Removes the 250 even entries. The 300 values added next fill those slots and need 50 new
    // ones, so both reuse and growth happen while the kept pointer is held.
    for (size_t i = 0; i < others.size(); i += 2) {
        table.Remove(others[i]);
    }
    for (int i = 0; i < 300; ++i) {
        table.Emplace("again");
    }
    EXPECT_EQ(table.Get(handle), kept);
    EXPECT_EQ(kept->Name, "kept");
    EXPECT_EQ(table.Get(others[1])->Name, "1");
}

TEST_F(SlotTableTest, AValueThatFailsToBeMadeLeavesTheTableAsItWas)
{
    const Handle a = table.Emplace("a").first;
    table.Remove(a);
    // The failed value must give slot 0 back without raising its generation: removing a made it 2,
    // and c still gets {0, 2}.
    EXPECT_THROW(table.Emplace("b", true), std::runtime_error);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Emplace("c").first, (Handle{0, 2}));
}

TEST_F(SlotTableTest, ForEachVisitsTheLiveValuesInSlotOrder)
{
    std::vector<Handle> handles;
    for (const char* name : {"a", "b", "c", "d"}) {
        handles.push_back(table.Emplace(name).first);
    }
    table.Remove(handles[1]);
    table.Remove(handles[3]);
    // Slots 1 and 3 are free and 3 was freed last, so e lands behind c and the visit reads a, c,
    // e.
    table.Emplace("e");
    std::string visited;
    table.ForEach([&](Counted& value) { visited += value.Name; });
    EXPECT_EQ(visited, "ace") << "e took the slot d left, the last freed";
}

TEST(SlotTableLifetimeTest, TheTableDestroysTheValuesItStillHolds)
{
    Counted::Alive = 0;
    {
        // The inner block ends the table's life before the last check. Of three values one was
        // removed, so two are left for the table's destructor.
        SlotTable<Counted, Handle> table;
        table.Emplace("a");
        table.Remove(table.Emplace("b").first);
        table.Emplace("c");
        EXPECT_EQ(Counted::Alive, 2);
    }
    EXPECT_EQ(Counted::Alive, 0);
}

} // namespace
