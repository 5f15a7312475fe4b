/*
 * Runs one set of tests against both the in-memory and the SQLite key value store, so that either
 * can stand in for the other. The fixture is a template over a factory: the factory makes the
 * store, the tests use it only through IKeyValueStore, and a log capture counts the warnings. A
 * last test covers discarding unsaved writes, which it calls on the memory store directly.
 */
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using Engine::LogLevel;

namespace {

// Both stores must behave alike for everything the game does with them.
class StoreFactory {
public:
    virtual ~StoreFactory() = default;
    virtual std::unique_ptr<Engine::IKeyValueStore> Make() = 0;
};

class MemoryFactory : public StoreFactory {
public:
    std::unique_ptr<Engine::IKeyValueStore> Make() override { return std::make_unique<Engine::MemoryKeyValueStore>(); }
};

// The database lives in a temporary folder owned by the factory, so the factory has to outlive the
// store it made.
class SqliteFactory : public StoreFactory {
public:
    std::unique_ptr<Engine::IKeyValueStore> Make() override
    {
        return std::make_unique<Engine::SqliteKeyValueStore>(folder.Path() / "prefs.sqlite");
    }

private:
    Engine::TemporaryFolder folder;
};

template <class Factory>
class KeyValueStoreTest : public testing::Test {
protected:
    // The order of these members matters. The store is made by the factory, so the factory must
    // come first, and destruction in reverse closes the store before its folder goes away.
    Factory factory;
    std::unique_ptr<Engine::IKeyValueStore> store = factory.Make();
    Engine::LogCapture log;
};

using Factories = testing::Types<MemoryFactory, SqliteFactory>;
// Each TYPED_TEST below runs once per type in this list, so a further store needs only a factory
// and an entry there.
TYPED_TEST_SUITE(KeyValueStoreTest, Factories);

} // namespace

TYPED_TEST(KeyValueStoreTest, AbsentKeysGiveTheDefault)
{
    // The fixture is a dependent base class in a typed test, so its members are found only through
    // this.
    Engine::IKeyValueStore& store = *this->store;
    EXPECT_EQ(store.GetInt("Exp"), 0);
    EXPECT_EQ(store.GetInt("SoftCoins", 500), 500);
    EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("PlayerNickname", "Player"), "Player");
    EXPECT_EQ(store.GetString("sw"), "");
    EXPECT_FALSE(store.HasKey("Exp"));
    // An absent key is a normal case and stays silent, unlike a key that holds another kind.
    EXPECT_EQ(this->log.Count(LogLevel::Warning), 0);
}

TYPED_TEST(KeyValueStoreTest, ValuesReadBackExactly)
{
    Engine::IKeyValueStore& store = *this->store;
    store.SetInt("max", std::numeric_limits<int>::max());
    store.SetInt("min", std::numeric_limits<int>::min());
    // One third has no exact binary form, so the exact comparison below fails if the store rounds
    // the value on its way in or out.
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetString("name", "Ünïcödé, \"quoted\"\nnext line");
    store.SetString("empty", "");
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetString("name"), "Ünïcödé, \"quoted\"\nnext line");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty text is a value of its own, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TYPED_TEST(KeyValueStoreTest, KeysAreCaseSensitive)
{
    Engine::IKeyValueStore& store = *this->store;
    store.SetInt("CommonKey", 3);
    EXPECT_FALSE(store.HasKey("commonkey"));
    EXPECT_EQ(store.GetInt("COMMONKEY", -1), -1);
}

TYPED_TEST(KeyValueStoreTest, WritingAgainReplacesValueAndKind)
{
    Engine::IKeyValueStore& store = *this->store;
    store.SetInt("FrameRateSetting", 30);
    store.SetInt("FrameRateSetting", 60);
    EXPECT_EQ(store.GetInt("FrameRateSetting"), 60);
    // The new kind replaces the old one under the same key; the integer does not remain beside it.
    store.SetString("FrameRateSetting", "sixty");
    EXPECT_EQ(store.GetString("FrameRateSetting"), "sixty");
}

TYPED_TEST(KeyValueStoreTest, ReadingAnotherKindGivesTheDefaultWithAWarning)
{
    Engine::IKeyValueStore& store = *this->store;
    // Every key gets a kind other than the one it is read as. Not even the text "500" or the
    // integer 1 is converted, so the three reads give their defaults and three warnings.
    store.SetString("SoftCoins", "500");
    store.SetInt("Volume", 1);
    store.SetFloat("PlayerNickname", 2.0f);
    EXPECT_EQ(store.GetInt("SoftCoins", 7), 7);
    EXPECT_EQ(store.GetFloat("Volume", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("PlayerNickname", "Player"), "Player");
    EXPECT_EQ(this->log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(this->log.Contains(LogLevel::Warning, "\"SoftCoins\" holds a text, not an integer"));
    EXPECT_TRUE(store.HasKey("SoftCoins"));
    // The failed read left the stored value alone, so the right getter still finds it.
    EXPECT_EQ(store.GetString("SoftCoins"), "500");
}

TYPED_TEST(KeyValueStoreTest, DeletingOneKeyLeavesTheOthers)
{
    Engine::IKeyValueStore& store = *this->store;
    store.SetInt("CommonKey", 1);
    store.SetInt("EpicKey", 2);
    store.DeleteKey("CommonKey");
    // Deleting a key that was never written is allowed and does nothing.
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasKey("CommonKey"));
    EXPECT_EQ(store.GetInt("EpicKey"), 2);
}

TYPED_TEST(KeyValueStoreTest, DeletingAllEmptiesTheStore)
{
    Engine::IKeyValueStore& store = *this->store;
    store.SetInt("CommonKey", 1);
    store.SetString("sc", "Character Bob");
    // Saving first means that DeleteAll has to remove values already stored, not just pending
    // ones.
    store.Save();
    store.DeleteAll();
    store.Save();
    EXPECT_FALSE(store.HasKey("CommonKey"));
    EXPECT_FALSE(store.HasKey("sc"));
    // The store must stay usable after being emptied.
    store.SetInt("CommonKey", 4);
    EXPECT_EQ(store.GetInt("CommonKey"), 4);
}

TEST(MemoryKeyValueStoreTest, DiscardingUnsavedWritesActsLikeAKilledGame)
{
    Engine::MemoryKeyValueStore store;
    store.SetInt("SoftCoins", 600);
    store.Save();
    store.SetInt("SoftCoins", 700);
    store.SetInt("HardCoins", 11);
    EXPECT_FALSE(store.IsSaved());
    // Goes back to the last Save: SoftCoins returns from 700 to 600, and HardCoins, first written
    // after it, disappears.
    store.DiscardUnsaved();
    EXPECT_EQ(store.GetInt("SoftCoins"), 600);
    EXPECT_FALSE(store.HasKey("HardCoins"));
    EXPECT_TRUE(store.IsSaved());
    // Discarding makes the store count as saved again without adding to the number of saves.
    EXPECT_EQ(store.SaveCount(), 1);
}
