#pragma once

#include "engine/platform/Clipboard.h"

namespace Engine {

// A clipboard that lives only in this process (headless runs and tests).
class MemoryClipboard final : public IClipboard {
public:
    void SetText(std::string_view value) override { text = value; }
    std::string GetText() const override { return text; }

private:
    std::string text;
};

} // namespace Engine
