#pragma once

#include "engine/platform/DateTime.h"
#include "game/shell/Vocabulary.h"

#include <optional>
#include <string_view>

namespace Development::Leaderboards {

// The player's twelve board statistics and the three period stamps, in the
// store. Statistics default to 0; a write saves the store at once.
class LeaderboardStatistics {
public:
    static constexpr std::string_view LastDailyUpdateKey = "LDU";
    static constexpr std::string_view LastWeeklyUpdateKey = "LWU";
    static constexpr std::string_view LastAllTimeUpdateKey = "LAU";

    static int Get(LeaderboardType type, LeaderboardTime time);
    static void Set(LeaderboardType type, LeaderboardTime time, int value);
    // The four statistics of one period back to 0.
    static void Reset(LeaderboardTime time);
    // One match: kills add to the sums; kills, score and level raise the bests.
    static void Record(int kills, int score, int level);

    // A stamp that is absent reads as now. One the device's culture cannot read
    // (its language changed, or damage) is kept aside and reads as nothing:
    // that period starts afresh, which writes the stamp again.
    static std::optional<Engine::DateTime> ReadStamp(std::string_view key);
    static void WriteStamp(std::string_view key, const Engine::DateTime& value);
};

} // namespace Development::Leaderboards
