/*
 * Puts a layer between SQLite and its default file system that counts bytes before a write may
 * lengthen a file. The constructor registers a copy of the default VFS as the new default; files
 * opened through it get a method table whose xWrite is replaced. That write asks the one active
 * QuotaVfs for its folder's size and either refuses or passes the call on. The state is static
 * because SQLite's callbacks carry no pointer to the object, hence one instance at a time.
 */
#include "tests/engine/platform/QuotaVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Testing {

// The default layer's files, each with a copy of its table of methods in
// which this layer puts its own write; the real methods get the same file, so
// it stays theirs in every other respect. The database and its logs use
// tables of their own, hence a few copies.
namespace {

// A null Real marks a free slot. The address of Ours is what an open file points to, so entries
// must stay where they are while files are open.
struct Methods {
    const sqlite3_io_methods* Real = nullptr;
    sqlite3_io_methods Ours{};
};

} // namespace

struct QuotaVfs::Layer {
    static inline QuotaVfs* active = nullptr;
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline std::array<Methods, 4> tables{};

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        // The real VFS gets itself as first argument, not the copy.
        const int code = real->xOpen(real, name, file, flags, outFlags);
        if (code == SQLITE_OK && file->pMethods != nullptr) {
            file->pMethods = Wrapped(file->pMethods);
        }
        return code;
    }

    // Finds the copy made for this table or fills the first free slot with one. A freshly filled
    // slot matches the second test at once, so both cases return from the same place.
    static const sqlite3_io_methods* Wrapped(const sqlite3_io_methods* methods)
    {
        for (Methods& table : tables) {
            if (table.Real == nullptr) {
                table.Real = methods;
                table.Ours = *methods;
                table.Ours.xWrite = Write;
            }
            if (table.Real == methods) {
                return &table.Ours;
            }
        }
        return methods;
    }

    static const sqlite3_io_methods& RealOf(const sqlite3_file* file)
    {
        for (const Methods& table : tables) {
            if (&table.Ours == file->pMethods) {
                return *table.Real;
            }
        }
        throw std::logic_error("a file of another layer");
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        const sqlite3_io_methods& methods = RealOf(file);
        sqlite3_int64 size = 0;
        methods.xFileSize(file, &size);
        // With a file of 4096 bytes, writing 4096 at offset 4096 grows it by 4096, while the same
        // write at offset 0 grows it by 0. Overwriting is therefore allowed even at a quota of 0.
        const sqlite3_int64 growth = std::max<sqlite3_int64>(0, offset + amount - size);
        if (active != nullptr && growth > 0 && active->Used() + static_cast<size_t>(growth) > active->quota) {
            ++active->refusals;
            return SQLITE_FULL;
        }
        return methods.xWrite(file, data, amount, offset);
    }
};

QuotaVfs::QuotaVfs(std::filesystem::path folder, size_t quota) : folder(std::move(folder)), quota(quota)
{
    if (Layer::active != nullptr) {
        throw std::logic_error("one quota at a time");
    }
    Layer::real = sqlite3_vfs_find(nullptr);
    Layer::vfs = *Layer::real;
    Layer::vfs.zName = "thicket-quota";
    Layer::vfs.xOpen = Layer::Open;
    // Files opened under an earlier instance must be closed by now, since this clears the tables
    // they point into.
    Layer::tables = {};
    Layer::active = this;
    sqlite3_vfs_register(&Layer::vfs, 1);
}

QuotaVfs::~QuotaVfs()
{
    // The real VFS becomes the default again first, so that SQLite is not left to pick one when
    // the copy goes.
    sqlite3_vfs_register(Layer::real, 1);
    sqlite3_vfs_unregister(&Layer::vfs);
    Layer::active = nullptr;
}

// Sums the regular files directly inside the folder, without subfolders; a folder that cannot be
// opened counts as 0.
size_t QuotaVfs::Used() const
{
    size_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            used += static_cast<size_t>(entry.file_size(error));
        }
    }
    return used;
}

} // namespace Testing
