#pragma once

#include <fmt/core.h>

#include <string>

namespace Engine {

// Text formatting with "{}" placeholders, for log lines and error messages.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args)
{
    return fmt::format(format, std::forward<Args>(args)...);
}

} // namespace Engine
