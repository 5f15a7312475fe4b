#pragma once

#include <string_view>

namespace Engine {

// Opens an address (a store page, a web page) outside the game.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(std::string_view address) = 0;
};

} // namespace Engine
