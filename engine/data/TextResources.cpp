#include "engine/data/TextResources.h"

#include "engine/data/DataRoot.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::string> LoadTextResource(std::string_view name)
{
    std::ifstream file(DataRoot::Get() / "text" / (std::string(name) + ".txt"), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

} // namespace Engine
