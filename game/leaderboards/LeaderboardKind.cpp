/*
 * Holds the fixed table of the twelve boards and the lookup from a statistic and a period to its
 * row. The repository uses the same index for its own arrays, so the table's order is part of the
 * contract.
 */
#include "game/leaderboards/LeaderboardKind.h"

namespace Development::Leaderboards {

namespace {

using Type = LeaderboardType;
using Time = LeaderboardTime;

} // namespace

// Rows must stand where IndexOf looks for them. In DailyLevel the first score is 14 or 15, and
// each later place drops by 0 or 1 until it is held at 8.
const std::array<LeaderboardKind, 12> LeaderboardKinds{{
    {Type::Kills, Time::Daily, "DailyKills", "PlayerDailyKills", true, FieldShape{205, 219, 3, 20}},
    {Type::KillsPerGame, Time::Daily, "DailyKillsPerGame", "PlayerDailyKillsPerGame", false, FieldShape{45, 49, 3, 8}},
    {Type::BestScore, Time::Daily, "DailyBestScore", "PlayerDailyBestScore", false,
     FieldShape{1900, 1999, 50, std::nullopt}},
    {Type::Level, Time::Daily, "DailyLevel", "PlayerDailyLevel", false, FieldShape{14, 15, 2, 8}},
    {Type::Kills, Time::Weekly, "WeeklyKills", "PlayerWeeklyKills", true, std::nullopt},
    {Type::KillsPerGame, Time::Weekly, "WeeklyKillsPerGame", "PlayerWeeklyKillsPerGame", false, std::nullopt},
    {Type::BestScore, Time::Weekly, "WeeklyBestScore", "PlayerWeeklyBestScore", false, std::nullopt},
    {Type::Level, Time::Weekly, "WeeklyLevel", "PlayerWeeklyLevel", false, std::nullopt},
    {Type::Kills, Time::AllTime, "AllTimeKills", "PlayerAllTimeKills", true,
     FieldShape{35252, 35252, 30, std::nullopt}},
    {Type::KillsPerGame, Time::AllTime, "AllTimeKillsPerGame", "PlayerAllTimeKillsPerGame", false,
     FieldShape{153, 153, 2, std::nullopt}},
    {Type::BestScore, Time::AllTime, "AllTimeBestScore", "PlayerAllTimeBestScore", false,
     FieldShape{25453, 25453, 30, std::nullopt}},
    {Type::Level, Time::AllTime, "AllTimeLevel", "PlayerAllTimeLevel", false, FieldShape{29, 29, 2, 15}},
}};

// Four statistics per period: time 1 and type 2 give 1 * 4 + 2 = 6, the WeeklyBestScore row.
size_t IndexOf(LeaderboardType type, LeaderboardTime time)
{
    return static_cast<size_t>(time) * 4 + static_cast<size_t>(type);
}

// at() throws std::out_of_range for an index past the table.
const LeaderboardKind& KindOf(LeaderboardType type, LeaderboardTime time)
{
    return LeaderboardKinds.at(IndexOf(type, time));
}

} // namespace Development::Leaderboards
