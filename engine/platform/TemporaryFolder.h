#pragma once

#include <filesystem>

namespace Engine {

// A fresh empty folder under the system's temporary folder, removed with all
// it holds when this goes away. For tests and tools.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine
