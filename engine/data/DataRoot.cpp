/*
 * Keeps one data folder path for the whole process, chosen on first use: THICKET_DATA if set and
 * not empty, else the built-in default.
 */
#include "engine/data/DataRoot.h"

#include <cstdlib>

namespace Engine {

namespace {

std::filesystem::path& Root()
{
    static std::filesystem::path root = [] {
        if (const char* fromEnvironment = std::getenv("THICKET_DATA"); fromEnvironment && *fromEnvironment) {
            return std::filesystem::path(fromEnvironment);
        }
        return std::filesystem::path(THICKET_DEFAULT_DATA_DIR);
    }();
    return root;
}

} // namespace

const std::filesystem::path& DataRoot::Get()
{
    return Root();
}

void DataRoot::Set(std::filesystem::path root)
{
    // References handed out by Get see the new path too.
    Root() = std::move(root);
}

} // namespace Engine
