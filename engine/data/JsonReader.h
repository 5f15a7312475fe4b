#pragma once

#include "engine/data/DataValue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Parses JSON (comments allowed) into a DataValue. Errors are DataError
// messages that start with `sourceName` and give the line and column.
DataValue ParseJson(std::string_view text, std::string_view sourceName);
DataValue ReadJsonFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

} // namespace Engine
