#pragma once

#include <cstddef>
#include <filesystem>

namespace Testing {

// A nearly full device for SQLite, made without root: while it lives, the
// default SQLite file layer refuses (SQLITE_FULL, as for ENOSPC) every write
// that would make the files of one folder hold more than a quota of bytes.
// Reads, truncations and the shared-memory file work as before.
class QuotaVfs {
public:
    QuotaVfs(std::filesystem::path folder, size_t quota);
    ~QuotaVfs();
    QuotaVfs(const QuotaVfs&) = delete;
    QuotaVfs& operator=(const QuotaVfs&) = delete;

    void SetQuota(size_t bytes) { quota = bytes; }
    // Bytes the folder's files hold now.
    size_t Used() const;
    int Refusals() const { return refusals; }

private:
    struct Layer;
    friend struct Layer;

    std::filesystem::path folder;
    size_t quota;
    int refusals = 0;
};

} // namespace Testing
