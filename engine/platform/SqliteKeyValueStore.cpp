/*
 * Keeps typed values in an SQLite table, with changes gathered in `unsaved` until Save writes them
 * in one transaction. Reads ask `unsaved` first and the table second, so callers see their own
 * writes before they are saved. The constructor opens the file through Connection, which also
 * checks it and prepares the statements; damage leads to one retry with a fresh file, and a
 * failure that remains leads to an in-memory database. From then on `connection` is not null, and
 * the other methods use it without checking. The pending changes are cleared only after a commit
 * succeeds.
 */
#include "engine/platform/SqliteKeyValueStore.h"

#include "engine/platform/AtomicFile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <limits>

namespace Engine {

namespace {

// These numbers are stored in the `kind` column and must not change, or files already written
// would be misread. BindUpsert writes the index of StoredValue's alternative, so the order int,
// float, string has to match them.
enum class Kind { Integer = 0, Float = 1, Text = 2 };

// Damaged makes the store move the file aside and try a new one; Unusable leaves the file where it
// is and turns to memory.
enum class OpenOutcome { Ready, Damaged, Unusable };

struct OpenResult {
    OpenOutcome Outcome = OpenOutcome::Ready;
    std::string Reason;
};

// `value` has no declared type, so SQLite keeps the type each value was bound with. ReadSaved
// compares that type with `kind`.
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS entries ("
                               "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// SQLITE_ERROR counts as damage because it is what preparing a statement against a table with
// other columns gives. Codes such as SQLITE_BUSY or SQLITE_CANTOPEN do not count, so a file that
// is merely locked is not moved aside.
bool IsDamage(int code)
{
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff = 11, which is
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// A prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql)
    {
        // A failed compile leaves `handle` null, and finalizing null does nothing, so the
        // destructor needs no check.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
    }
    sqlite3_stmt* Get() const { return handle; }
    void BindKey(std::string_view key) const
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the key need not outlive this call. The
        // length is passed because a string_view need not end in a null.
        sqlite3_bind_text(handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    int Step() const { return sqlite3_step(handle); }
    void Reset() const
    {
        // A select left on its row would keep a read transaction open. Resetting does not drop the
        // bound values, so they are cleared separately.
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
    }

private:
    sqlite3_stmt* handle = nullptr;
};

} // namespace

class SqliteKeyValueStore::Connection {
public:
    Connection() = default;
    ~Connection()
    {
        // Statements must go before the database closes.
        select.reset();
        upsert.reset();
        remove.reset();
        removeAll.reset();
        sqlite3_close(db);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    OpenResult Open(const std::string& target);
    // The result code; on failure the reason is kept in `failure`.
    int Run(const char* sql);
    std::string LastError() const { return sqlite3_errmsg(db); }
    // Autocommit is off from a BEGIN until the transaction ends, whether SQLite or a statement of
    // ours ends it.
    bool InTransaction() const { return sqlite3_get_autocommit(db) == 0; }

    sqlite3* db = nullptr;
    std::unique_ptr<Statement> select;
    std::unique_ptr<Statement> upsert;
    std::unique_ptr<Statement> remove;
    std::unique_ptr<Statement> removeAll;
    bool persistent = false;
    // Kept apart from sqlite3_errmsg, whose text the next call on `db` may replace. Success does
    // not clear it, so it has meaning only after a failed step.
    std::string failure;

private:
    // Call it straight after the failing call, while LastError still describes that failure.
    OpenResult Failure(int code, const char* step) const
    {
        return {IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Unusable, Format("{}: {}", step, LastError())};
    }
    OpenResult Configure();
    OpenResult Check();
    OpenResult PrepareStatements();
};

int SqliteKeyValueStore::Connection::Run(const char* sql)
{
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        failure = LastError();
    }
    return code;
}

OpenResult SqliteKeyValueStore::Connection::Configure()
{
    // Set first, so that the steps after it also wait up to 2000 ms for a lock held elsewhere.
    sqlite3_busy_timeout(db, 2000);
    // An in-memory database keeps its own journal mode and still answers SQLITE_OK, so the
    // fallback passes through the same steps.
    const int journal = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (journal != SQLITE_OK) {
        return Failure(journal, "journal mode");
    }
    // Every commit reaches the disk before Save returns.
    const int sync = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return sync == SQLITE_OK ? OpenResult{} : Failure(sync, "synchronous mode");
}

// quick_check answers with a single row "ok" or with rows that describe problems, so the first row
// decides. When no row comes, the code decides, and a locked file is Unusable rather than Damaged.
OpenResult SqliteKeyValueStore::Connection::Check()
{
    Statement check;
    int code = check.Prepare(db, "PRAGMA quick_check");
    if (code != SQLITE_OK) {
        return Failure(code, "integrity check");
    }
    code = check.Step();
    if (code != SQLITE_ROW) {
        return Failure(code, "integrity check");
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        return {OpenOutcome::Damaged, Format("integrity check: {}", verdict == nullptr ? "no answer" : verdict)};
    }
    return {};
}

OpenResult SqliteKeyValueStore::Connection::PrepareStatements()
{
    // The table must exist before the statements below can compile. IF NOT EXISTS leaves a table
    // that is already there as it is, whatever its columns.
    const int created = sqlite3_exec(db, Schema, nullptr, nullptr, nullptr);
    if (created != SQLITE_OK) {
        return Failure(created, "creating the table");
    }
    const std::pair<std::unique_ptr<Statement>*, const char*> statements[] = {
        {&select, "SELECT kind, value FROM entries WHERE key = ?1"},
        {&upsert, "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove, "DELETE FROM entries WHERE key = ?1"},
        {&removeAll, "DELETE FROM entries"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = std::make_unique<Statement>();
        // A table of another shape fails here: the file is not ours.
        const int code = (*statement)->Prepare(db, sql);
        if (code != SQLITE_OK) {
            return Failure(code, "preparing statements");
        }
    }
    return {};
}

OpenResult SqliteKeyValueStore::Connection::Open(const std::string& target)
{
    // SQLite normally sets `db` even when opening fails: LastError reads the reason from it, and
    // the destructor closes it.
    const int code = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        return Failure(code, "open");
    }
    // The order matters: the busy wait is set before anything needs a lock, and the file is
    // checked before a table is created in it. The first step that fails ends the opening.
    for (auto step : {&Connection::Configure, &Connection::Check, &Connection::PrepareStatements}) {
        OpenResult result = (this->*step)();
        if (result.Outcome != OpenOutcome::Ready) {
            return result;
        }
    }
    persistent = target != ":memory:";
    return {};
}

namespace {

// The suffix goes after the whole name: "prefs.sqlite" gives "prefs.sqlite-wal". Moving it keeps
// the old log beside its own database and away from the fresh one. A missing companion or a failed
// rename is passed over.
void MoveCompanion(const std::filesystem::path& file, const std::filesystem::path& aside, const char* suffix)
{
    std::filesystem::path companion = file.string() + suffix;
    std::error_code error;
    if (std::filesystem::exists(companion, error)) {
        std::filesystem::rename(companion, aside.string() + suffix, error);
    }
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : file(std::move(file))
{
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    // The members are still alive in the destructor's body, so this last save and the message
    // below can use the connection.
    if (!Save()) {
        const size_t count = unsaved.Count();
        Log::Error(Format("Stored values: {} unsaved {} to {} could not be saved before closing and {} lost ({})",
                          count, count == 1 ? "change" : "changes", file.string(), count == 1 ? "is" : "are",
                          connection->failure));
    }
}

void SqliteKeyValueStore::Open()
{
    std::error_code error;
    // An error is not acted on here: without the folder, opening the file fails below and the
    // store turns to memory.
    std::filesystem::create_directories(file.parent_path(), error);
    connection = std::make_unique<Connection>();
    OpenResult result = connection->Open(file.string());
    if (result.Outcome == OpenOutcome::Damaged) {
        // Closes the database before its file is renamed.
        connection.reset();
        const std::filesystem::path aside = AtomicFile::MoveAside(file, result.Reason);
        if (!aside.empty()) {
            MoveCompanion(file, aside, "-wal");
            MoveCompanion(file, aside, "-shm");
        }
        connection = std::make_unique<Connection>();
        // With the damaged file still in place a second opening would meet the same damage, so the
        // store goes straight to memory.
        result = aside.empty() ? OpenResult{OpenOutcome::Unusable, "the damaged file is in the way"}
                               : connection->Open(file.string());
    }
    if (result.Outcome != OpenOutcome::Ready) {
        Log::Error(Format("Stored values: cannot use {} ({}); keeping values in memory for this run", file.string(),
                          result.Reason));
        // The in-memory database gets the same table and statements, so reads and saves need no
        // special case. `persistent` stays false.
        connection = std::make_unique<Connection>();
        connection->Open(":memory:");
    }
}

bool SqliteKeyValueStore::IsPersistent() const
{
    return connection->persistent;
}

void SqliteKeyValueStore::SetBusyTimeout(std::chrono::milliseconds wait)
{
    // Replaces the wait set in Configure, for this connection only. Zero or less turns waiting
    // off.
    sqlite3_busy_timeout(connection->db, static_cast<int>(wait.count()));
}

std::optional<StoredValue> SqliteKeyValueStore::Read(std::string_view key) const
{
    std::optional<StoredValue> unsavedValue;
    // A key deleted since the last save must read as absent although the table still holds it, so
    // Deleted is told apart from Nothing. Only Nothing goes on to the table.
    switch (unsaved.About(key, unsavedValue)) {
    case UnsavedChanges::Say::Value:
        return unsavedValue;
    case UnsavedChanges::Say::Deleted:
        return std::nullopt;
    case UnsavedChanges::Say::Nothing:
        break;
    }
    return ReadSaved(key);
}

std::optional<StoredValue> SqliteKeyValueStore::ReadSaved(std::string_view key) const
{
    const Statement& select = *connection->select;
    select.BindKey(key);
    const int code = select.Step();
    std::optional<StoredValue> value;
    if (code == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        const auto kind = static_cast<Kind>(sqlite3_column_int(row, 0));
        // The type is asked before any value is fetched, because SQLite leaves its answer
        // undefined once a column has been converted.
        const int type = sqlite3_column_type(row, 1);
        const sqlite3_int64 number = sqlite3_column_int64(row, 1);
        // SQLite integers have 64 bits: 2147483647 is accepted, while 3000000000 does not fit an
        // int and ends in the warning below instead of being cut.
        if (kind == Kind::Integer && type == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
        } else if (kind == Kind::Float && type == SQLITE_FLOAT) {
            value = static_cast<float>(sqlite3_column_double(row, 1));
        } else if (kind == Kind::Text && type == SQLITE_TEXT) {
            // The text is fetched before its size, so the size counts the bytes of this same form.
            // The string copies them before Reset, which ends the pointer's life.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
        } else {
            Log::Warning(Format("Stored key \"{}\" holds an unreadable value; treating it as absent", key));
        }
    } else if (code != SQLITE_DONE) {
        Log::Error(Format("Stored values: reading \"{}\" failed: {}", key, connection->LastError()));
    }
    select.Reset();
    return value;
}

void SqliteKeyValueStore::Write(std::string_view key, StoredValue value)
{
    unsaved.Set(key, std::move(value));
}

void SqliteKeyValueStore::DeleteKey(std::string_view key)
{
    unsaved.Delete(key);
}

void SqliteKeyValueStore::DeleteAll()
{
    unsaved.DeleteAll();
}

bool SqliteKeyValueStore::Save()
{
    if (unsaved.Empty()) {
        return true;
    }
    int code = Commit();
    if ((code & 0xff) == SQLITE_FULL) {
        // On a nearly full device the write-ahead log takes the room: moving
        // its pages into the database and cutting it to nothing gives it back.
        connection->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        code = Commit();
    }
    if (code != SQLITE_OK) {
        TellSavingFails();
        return false;
    }
    unsaved.Clear();
    if (savingFails) {
        savingFails = false;
        Log::Info(Format("Stored values: saved to {} again; nothing was lost", file.string()));
    }
    return true;
}

int SqliteKeyValueStore::Commit()
{
    // IMMEDIATE takes the write lock here, so another process holding the file shows up before any
    // change is applied rather than halfway.
    int code = connection->Run("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) {
        code = ApplyUnsaved();
    }
    if (code == SQLITE_OK) {
        code = connection->Run("COMMIT");
    }
    // No transaction is open if BEGIN failed, and SQLite may already have rolled back by itself
    // after an error such as a full disk. A ROLLBACK would then be an error of its own.
    if (code != SQLITE_OK && connection->InTransaction()) {
        // Run overwrites `failure` if the ROLLBACK fails too; the log should give the first cause.
        const std::string failure = connection->failure;
        connection->Run("ROLLBACK");
        connection->failure = failure;
    }
    return code;
}

int SqliteKeyValueStore::ApplyUnsaved()
{
    int code = SQLITE_OK;
    const auto step = [this, &code](const Statement& statement) {
        // The code and message are taken before Reset, while they still belong to this step.
        code = statement.Step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(connection->db);
        if (code != SQLITE_OK) {
            connection->failure = connection->LastError();
        }
        statement.Reset();
        return code == SQLITE_OK;
    };
    // Emptying the table has to come before the single changes, or it would wipe out the values
    // they write.
    if (unsaved.DeletesAllFirst() && !step(*connection->removeAll)) {
        return code;
    }
    unsaved.ForEach([&](const std::string& key, const std::optional<StoredValue>& value) {
        // A key without a value is a pending deletion.
        if (!value) {
            connection->remove->BindKey(key);
            return step(*connection->remove);
        }
        BindUpsert(key, *value);
        return step(*connection->upsert);
    });
    return code;
}

void SqliteKeyValueStore::BindUpsert(std::string_view key, const StoredValue& value) const
{
    const Statement& upsert = *connection->upsert;
    sqlite3_stmt* statement = upsert.Get();
    upsert.BindKey(key);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const int* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *integer);
    } else if (const float* real = std::get_if<float>(&value)) {
        // Widening a float to a double is exact, so the cast back in ReadSaved gives the same
        // float.
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

// Once for each run of failures: the player learns that progress is not being
// saved, not a line for every coin.
void SqliteKeyValueStore::TellSavingFails()
{
    if (savingFails) {
        return;
    }
    // Save clears this after a success, so a later run of failures is logged again.
    savingFails = true;
    Log::Error(Format("Progress cannot be saved to {} ({}); the game keeps it and tries again at every save",
                      file.string(), connection->failure));
}

} // namespace Engine
