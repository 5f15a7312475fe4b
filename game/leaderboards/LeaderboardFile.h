#pragma once

#include "game/leaderboards/Leaderboard.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Development::Leaderboards {

// A board's XML file in the data folder ("DailyKills.xml", ...): the root
// Leaderboard with the xsi and xsd namespaces, then LeaderboardPlaces with one
// LeaderboardPlace (Place, Name, Score) per entry.
class LeaderboardFile {
public:
    // Far above any board the game makes.
    static constexpr size_t MaxBytes = 1 << 20;
    static constexpr size_t MaxPlaces = 10000;

    static std::filesystem::path PathOf(std::string_view fileName);
    // Replaces the file at once (through a temporary file); throws FileError.
    static void Save(const Leaderboard& leaderboard, std::string_view fileName);
    // Nothing when the file is missing, or when it was damaged (it is then
    // kept aside with a warning, so the board starts afresh).
    static std::optional<Leaderboard> Load(std::string_view fileName);

    static std::string ToText(const Leaderboard& leaderboard);
    // Throws FileFormatError naming `source` when the text is not a board.
    static Leaderboard Parse(std::string_view text, const std::filesystem::path& source);
};

} // namespace Development::Leaderboards
