/*
 * Works out where the game's data folder lies and creates it on demand. The path comes from
 * XDG_DATA_HOME, then HOME, then the account entry, with the working directory as the last resort.
 * Lookups go through a function, so callers can supply their own environment.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/FileError.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {

std::filesystem::path AccountHome()
{
    // getpwuid_r stores the entry's strings in this buffer, so the home folder must be copied into
    // the returned path before the buffer goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::DefaultPath()
{
    return DefaultPath([](const char* name) { return std::getenv(name); });
}

std::filesystem::path DataFolder::DefaultPath(const Environment& environment)
{
    const char* dataHome = environment("XDG_DATA_HOME");
    // A relative value is passed over, because the folder would then depend on the working
    // directory.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / ApplicationFolder;
    }
    const char* home = environment("HOME");
    // An empty HOME counts as unset.
    const std::filesystem::path homePath = home != nullptr && *home != '\0' ? home : AccountHome();
    return homePath / ".local" / "share" / ApplicationFolder;
}

void DataFolder::Create() const
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw FileError(path, "could not create the data folder: " + error.message());
    }
}

std::filesystem::path DataFolder::File(std::string_view name) const
{
    Create();
    return path / name;
}

} // namespace Engine
