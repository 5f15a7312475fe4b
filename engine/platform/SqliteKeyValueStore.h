#pragma once

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UnsavedChanges.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace Engine {

// The store as an SQLite file (write-ahead log, full sync). Writes between
// saves are held in memory, and Save commits them in one transaction, so a
// killed process loses only what it had not saved and leaves a file that opens.
// A save that fails (another copy of the game holds the file, the device is
// full) keeps the writes in memory, where reads still find them, and the next
// save tries them again; the first failure of a run of them is logged as an
// error, and a save that succeeds again as information. When the device is
// full, the write-ahead log is first moved into the database and truncated.
// A damaged file is moved aside (see AtomicFile::MoveAside) and a fresh store
// begins. If no file can be used at all (a read-only folder), the store works
// in memory and logs an error. Destruction saves what is pending.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool IsFailingToSave() const override { return savingFails || !IsPersistent(); }

    const std::filesystem::path& File() const { return file; }
    // False when the store fell back to memory.
    bool IsPersistent() const;
    // How long a save waits for another process that holds the file (2 s unless set).
    void SetBusyTimeout(std::chrono::milliseconds wait);

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, StoredValue value) override;

private:
    class Connection;

    void Open();
    std::optional<StoredValue> ReadSaved(std::string_view key) const;
    // One attempt to put every unsaved change on disk; an SQLite result code.
    int Commit();
    int ApplyUnsaved();
    void BindUpsert(std::string_view key, const StoredValue& value) const;
    void TellSavingFails();

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
    UnsavedChanges unsaved;
    bool savingFails = false;
};

} // namespace Engine
