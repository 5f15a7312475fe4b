#pragma once

#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <memory>

namespace Engine {

// The store as an SQLite file (write-ahead log, full sync). Writes between
// saves are held in an open transaction, which Save commits, so a killed
// process loses only what it had not saved and leaves a file that opens.
// A damaged file is moved aside (see AtomicFile::MoveAside) and a fresh store
// begins. If no file can be used at all (a read-only folder), the store works
// in memory and logs an error. Destruction commits what is pending.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    const std::filesystem::path& File() const { return file; }
    // False when the store fell back to memory.
    bool IsPersistent() const;

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, StoredValue value) override;

private:
    class Connection;

    void Open();
    bool BeginWrite();

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
};

} // namespace Engine
