/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "thicket-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` afterwards holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(std::string("Could not create a temporary folder: ") + std::strerror(errno));
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Engine
