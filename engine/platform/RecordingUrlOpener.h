#pragma once

#include "engine/platform/UrlOpener.h"

#include <string>
#include <vector>

namespace Engine {

// Records the addresses opened, for tests.
class RecordingUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view address) override { opened.emplace_back(address); }
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

} // namespace Engine
