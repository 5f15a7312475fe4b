#pragma once

#include "engine/platform/UrlOpener.h"

namespace Engine {

// Headless stand-in: logs the address it was asked to open.
class LogUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view address) override;
};

} // namespace Engine
