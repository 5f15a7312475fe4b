/*
 * Interface for putting text on a clipboard and reading it back.
 */
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

} // namespace Engine
