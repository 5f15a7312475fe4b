#pragma once

#include <filesystem>

namespace Engine {

// The folder of the game's shipped data (templates, scenes, tuning, text).
// THICKET_DATA overrides the built-in location of the source tree's data/.
class DataRoot {
public:
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path root);
};

} // namespace Engine
