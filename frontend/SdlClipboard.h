#pragma once

#include "engine/platform/Clipboard.h"

namespace Frontend {

// The desktop's own clipboard, through SDL; it needs the video subsystem (the
// window) for as long as it is installed.
class SdlClipboard final : public Engine::IClipboard {
public:
    // Logs a warning and keeps going when the desktop refuses the text.
    void SetText(std::string_view text) override;
    std::string GetText() const override;
};

} // namespace Frontend
