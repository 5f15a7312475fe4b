#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A text resource by name: "text/<name>.txt" below the data folder, or none.
std::optional<std::string> LoadTextResource(std::string_view name);

} // namespace Engine
