#pragma once

#include <string_view>

namespace Engine {

// The game's version as the build names it ("0.1.0").
std::string_view ApplicationVersion();

} // namespace Engine
