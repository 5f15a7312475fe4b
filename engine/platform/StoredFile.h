#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine {

// Files of the game's own making in the data folder (boards, timers), read back
// so that a damaged one never stops the game and is never lost: a file that is
// there but cannot be used (unreadable, too large, empty, not what `parse`
// expects) is moved aside as "<name>.corrupt-<date>-<time>" with one warning
// naming it, and reads as missing, so its feature starts afresh.
class StoredFile {
public:
    // Hands the whole text to `parse`, which throws (any std::exception, its
    // message the reason) when the text is not a file of its kind. False when
    // the file is missing or was moved aside.
    static bool Read(const std::filesystem::path& path, size_t maxBytes,
                     const std::function<void(std::string_view text)>& parse);
};

} // namespace Engine
