/*
 * Checks the key-value store kept in an SQLite file: what a save makes durable, what happens to
 * damaged files and how failed saves are treated. Writes are visible to their own store at once
 * and to others after Save or closing. Damaged files are moved aside and a new store begins, while
 * a path that cannot be used leads to a store in memory. When a save is refused, the changes stay
 * pending for the next one. Plain SQLite connections serve as rival writers, and QuotaVfs stands
 * for a full disk.
 */
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/engine/platform/QuotaVfs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>

using Engine::LogLevel;
using Engine::SqliteKeyValueStore;

namespace {

class SqliteKeyValueStoreTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / "prefs.sqlite"; }

    // Files in the folder whose names start with the store's name plus ".corrupt-".
    std::vector<std::filesystem::path> AsideFiles() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            // A database moved aside may bring its log and shared-memory files along; they are
            // skipped so that one database counts once.
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it.
    void WriteRaw(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    // The file must exist, as the optional result is dereferenced unchecked.
    std::string ReadRaw(const std::filesystem::path& path) const { return *Engine::AtomicFile::Read(path); }

    Engine::TemporaryFolder folder;
    Engine::LogCapture log;
};

} // namespace

TEST_F(SqliteKeyValueStoreTest, SavedValuesSurviveReopening)
{
    {
        SqliteKeyValueStore store(File());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("SoftCoins", 480);
        store.SetFloat("Volume", 0.75f);
        store.SetString("PlayerNickname", "Ruth");
        store.Save();
    }
    // The first store was closed with its scope, so these values are read from disk.
    SqliteKeyValueStore reopened(File());
    EXPECT_EQ(reopened.GetInt("SoftCoins"), 480);
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(reopened.GetString("PlayerNickname"), "Ruth");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(SqliteKeyValueStoreTest, UsesTheWriteAheadLog)
{
    SqliteKeyValueStore store(File());
    store.SetInt("Exp", 1);
    store.Save();
    sqlite3* db = nullptr;
    // The journal mode is recorded in the database file itself, so a separate connection can ask
    // for it. The save above makes sure there is a database to open.
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(SqliteKeyValueStoreTest, OnlySavedWritesAreVisibleOutside)
{
    SqliteKeyValueStore store(File());
    store.SetInt("Exp", 10);
    store.Save();
    store.SetInt("Exp", 20);
    store.SetInt("HardCoins", 3);
    {
        // Another reader, as after a crash, sees the last commit only.
        SqliteKeyValueStore other(File());
        EXPECT_EQ(other.GetInt("Exp"), 10);
        EXPECT_FALSE(other.HasKey("HardCoins"));
    }
    store.Save();
    SqliteKeyValueStore after(File());
    EXPECT_EQ(after.GetInt("Exp"), 20);
    EXPECT_EQ(after.GetInt("HardCoins"), 3);
}

TEST_F(SqliteKeyValueStoreTest, ClosingCommitsPendingWrites)
{
    {
        SqliteKeyValueStore store(File());
        store.SetInt("CountOfGames", 5);
        // Deleting a key that does not exist must not spoil the commit on closing.
        store.DeleteKey("Nothing");
    }
    EXPECT_EQ(SqliteKeyValueStore(File()).GetInt("CountOfGames"), 5);
}

TEST_F(SqliteKeyValueStoreTest, DeletionsLastAfterSave)
{
    {
        SqliteKeyValueStore store(File());
        store.SetInt("CommonKey", 1);
        store.SetInt("EpicKey", 1);
        store.Save();
        // The key has already been committed, so the deletion itself must reach the file and not
        // just cancel a pending write.
        store.DeleteKey("CommonKey");
        store.Save();
    }
    SqliteKeyValueStore store(File());
    EXPECT_FALSE(store.HasKey("CommonKey"));
    EXPECT_TRUE(store.HasKey("EpicKey"));
    store.DeleteAll();
    store.Save();
    // A separate connection looks while the first store is still open, so the deletion is seen as
    // committed by Save and not by closing.
    EXPECT_FALSE(SqliteKeyValueStore(File()).HasKey("EpicKey"));
}

TEST_F(SqliteKeyValueStoreTest, DamagedFilesAreKeptAsideAndAFreshStoreBegins)
{
    // A real store cut short, so that its pages no longer add up.
    std::string truncated;
    {
        Engine::TemporaryFolder scratch;
        const auto path = scratch.Path() / "full.sqlite";
        {
            SqliteKeyValueStore full(path);
            // At least 200000 bytes of values, so the cut below falls well inside the data. The
            // inner scope closes the store before its file is read.
            for (int i = 0; i < 2000; ++i) {
                full.SetString("key" + std::to_string(i), std::string(100, 'x'));
            }
        }
        // Keeps 3 * 4096 + 100 = 12388 bytes, three whole stretches of 4096 and a piece of a
        // fourth.
        truncated = ReadRaw(path).substr(0, 3 * 4096 + 100);
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case has a correct opening signature followed by nonsense up to the 100 bytes of an
    // SQLite header, so looking at the signature alone would not reveal the damage. Its length of
    // 16 is given explicitly to include the closing zero byte.
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a')},
        {"text", "PlayerNickname=Player\nSoftCoins=500\n"},
        {"truncated database", truncated},
        {"database header only", std::string("SQLite format 3\0", 16) + std::string(84, '\xff')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, so that exactly one file is expected each time.
        for (const auto& aside : AsideFiles()) {
            std::filesystem::remove(aside);
        }
        log.Clear();
        WriteRaw(c.bytes);
        {
            SqliteKeyValueStore store(File());
            EXPECT_TRUE(store.IsPersistent());
            // This key was written to the store that was cut short; nothing is salvaged from a
            // damaged file.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("Exp", 42);
            store.Save();
        }
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The file is kept byte for byte, so whatever it held can still be recovered by hand.
        EXPECT_EQ(ReadRaw(aside[0]), c.bytes);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept as"));
        EXPECT_EQ(SqliteKeyValueStore(File()).GetInt("Exp"), 42);
        // The next case must start without the good store just made.
        std::filesystem::remove(File());
    }
}

TEST_F(SqliteKeyValueStoreTest, ADatabaseOfAnotherShapeIsKeptAside)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // A sound database with a table of the expected name but other columns: opening it succeeds,
    // and only its layout shows that it is not a store.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (name TEXT); INSERT INTO entries VALUES ('x');", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteKeyValueStore store(File());
    store.SetInt("Exp", 1);
    EXPECT_EQ(store.GetInt("Exp"), 1);
    EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(SqliteKeyValueStoreTest, AnEmptyFileIsAnEmptyStore)
{
    // SQLite takes a file of no bytes for a new database, so this is not damage and nothing is
    // moved or logged.
    WriteRaw("");
    SqliteKeyValueStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SqliteKeyValueStoreTest, AnUnusablePathFallsBackToMemoryAndTouchesNothing)
{
    // A folder where the file should be: not damage, so it is left where it is.
    std::filesystem::create_directory(File());
    SqliteKeyValueStore store(File());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeping values in memory"));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(AsideFiles().empty());
    store.SetInt("Exp", 3);
    // In memory a save has nowhere to write, but the value must go on being readable.
    store.Save();
    EXPECT_EQ(store.GetInt("Exp"), 3);
}

TEST_F(SqliteKeyValueStoreTest, AValueOfAnUnknownKindReadsAsAbsent)
{
    {
        SqliteKeyValueStore store(File());
        store.SetInt("Exp", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // The columns are key, kind and value, with kind 0 for integers. One row has an unknown kind,
    // one a number beyond 32 bits, and the existing integer row is given text instead.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "INSERT INTO entries VALUES ('odd', 9, 1); INSERT INTO entries VALUES ('big', 0, 5000000000);"
                     "UPDATE entries SET value = 'text' WHERE key = 'Exp';",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    SqliteKeyValueStore store(File());
    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("Exp", -1), -1);
    // One warning for each of the three bad rows.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(SqliteKeyValueStoreTest, ASaveRefusedByAnotherWriterIsKeptAndTriedAgain)
{
    SqliteKeyValueStore store(File());
    // With no waiting time a locked file makes Save fail at once, which keeps the test quick.
    store.SetBusyTimeout(std::chrono::milliseconds(0));
    store.SetInt("SoftCoins", 1);
    ASSERT_TRUE(store.Save());
    // Another copy of the game holds the file for a write of its own.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away and holds it until COMMIT.
    ASSERT_EQ(
        sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO entries VALUES ('Other', 0, 7)", nullptr, nullptr, nullptr),
        SQLITE_OK);

    store.SetInt("SoftCoins", 2);
    EXPECT_FALSE(store.Save());
    store.SetInt("HardCoins", 3);
    // Deleting an absent key while saves are failing must not disturb the changes still pending.
    store.DeleteKey("Missing");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("SoftCoins"), 2);
    EXPECT_EQ(store.GetInt("HardCoins"), 3);
    // Two saves have failed but one error is logged, so a lasting problem does not repeat its
    // message at each save.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress cannot be saved"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database is locked"));

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // This save carries both 2 for SoftCoins and 3 for HardCoins, although they were set before
    // different failed attempts.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));
    SqliteKeyValueStore reopened(File());
    EXPECT_EQ(reopened.GetInt("SoftCoins"), 2);
    EXPECT_EQ(reopened.GetInt("HardCoins"), 3);
    // The other writer's row survives, so a save must write its own changes and not replace the
    // whole table.
    EXPECT_EQ(reopened.GetInt("Other"), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SqliteKeyValueStoreTest, ChangesThatCannotBeSavedBeforeClosingAreReported)
{
    // Declared outside the scope because the lock has to be held until the store has tried its
    // last save on closing.
    sqlite3* other = nullptr;
    {
        SqliteKeyValueStore store(File());
        store.SetBusyTimeout(std::chrono::milliseconds(0));
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The single change that the error below counts.
        store.SetInt("Exp", 40);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 unsaved change to"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(SqliteKeyValueStoreTest, ANearlyFullDeviceKeepsEveryValueReportedSaved)
{
    // A game rewrites the same few keys: the write-ahead log grows by pages
    // that the database already has room for.
    const auto slot = [](int step) { return "slot" + std::to_string(step % 10); };
    // The step number at the end tells which write a value came from.
    const auto text = [](int step) { return std::string(1000, 'x') + std::to_string(step); };
    {
        SqliteKeyValueStore store(File());
        for (int step = 0; step < 10; ++step) {
            store.SetString(slot(step), text(step));
        }
        ASSERT_TRUE(store.Save());
    }
    std::map<std::string, int> lastReported;
    // Shared by the loops below, so the numbers run on from 10 to 199 and then to 239.
    int step = 10;
    {
        // The layer must exist before the store, which opens its files through it, and outlive it.
        // The first quota is 1 GiB, large enough not to matter while the next line measures the
        // folder and leaves 128 KiB of room.
        Testing::QuotaVfs device(folder.Path(), 1 << 30);
        device.SetQuota(device.Used() + 128 * 1024);
        SqliteKeyValueStore store(File());
        int saved = 0;
        for (; step < 200; ++step) {
            store.SetString(slot(step), text(step));
            if (store.Save()) {
                lastReported[slot(step)] = step;
                ++saved;
            }
        }
        // The log filled the device every few saves and was cut back to
        // nothing each time, so every save went through.
        EXPECT_GT(device.Refusals(), 0);
        // Steps 10 to 199, which makes 190 saves.
        EXPECT_EQ(saved, 190);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        // Now the device is full to the last byte: once the log has used the
        // room its file already had, saves fail, and the player is told once.
        device.SetQuota(0);
        int failed = 0;
        for (; step < 240; ++step) {
            store.SetString(slot(step), text(step));
            failed += store.Save() ? 0 : 1;
        }
        // Up to 40 saves could fail; the bound is lower because the first ones may still fit into
        // space the log file already has.
        EXPECT_GE(failed, 20);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "database or disk is full"));
        // Steps 230 to 239 touch each of the ten slots once, so this covers the latest value of
        // every key, still held in memory.
        for (int last = step - 10; last < step; ++last) {
            EXPECT_EQ(store.GetString(slot(last)), text(last));
        }
        // Room again: the next save writes everything kept since.
        device.SetQuota(1 << 30);
        EXPECT_TRUE(store.Save());
    }
    SqliteKeyValueStore reopened(File());
    for (const auto& [key, last] : lastReported) {
        // Later saves may have replaced a reported value, so newer ones are accepted. Comparing as
        // text works because the numbers involved all have three digits: slot0 was last reported
        // at step 190 and now holds 230.
        EXPECT_GE(reopened.GetString(key), text(last)) << key;
    }
    // The values from the time when saves failed have reached the disk as well, through the one
    // save made after room returned.
    for (int last = step - 10; last < step; ++last) {
        EXPECT_EQ(reopened.GetString(slot(last)), text(last));
    }
}
