#pragma once

#include "engine/platform/Clipboard.h"

#include <filesystem>

namespace Engine {

// The clipboard of a run without a window: the text is kept in a file
// ("clipboard.txt" in the data folder), written whole, so a tester or a tool
// can take what the game copied.
class FileClipboard final : public IClipboard {
public:
    static constexpr const char* FileName = "clipboard.txt";

    explicit FileClipboard(std::filesystem::path path) : path(std::move(path)) {}

    // Logs an error and keeps going when the file cannot be written.
    void SetText(std::string_view text) override;
    // Empty when nothing was copied yet or the file cannot be read.
    std::string GetText() const override;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine
