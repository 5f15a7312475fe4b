#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A text resource by name: "text/<name>.txt" below the data folder, or none
// when there is no such file. DataError naming the file when it is something
// else than a file or larger than FileLimit::TextResource.
std::optional<std::string> LoadTextResource(std::string_view name);

} // namespace Engine
