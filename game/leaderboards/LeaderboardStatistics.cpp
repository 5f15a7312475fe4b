/*
 * Keeps the player's twelve statistics in the key-value store, under the keys of the
 * LeaderboardKinds table, and the time stamps of the periods. Record spreads one match over all
 * rows: 12 kills turn a stored sum of 30 into 42 and a stored best of 9 into 12. A reset period
 * starts again from 0.
 */
#include "game/leaderboards/LeaderboardStatistics.h"

#include "game/leaderboards/LeaderboardKind.h"

#include "engine/platform/Services.h"
#include "game/daily/StoredStamp.h"

#include <algorithm>
#include <limits>

namespace Development::Leaderboards {

namespace {

// Added in a wider type and then clamped: 2147483640 + 10 gives 2147483647 instead of overflowing,
// and a negative sum gives 0.
int SaturatedSum(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

int MatchValue(LeaderboardType type, int kills, int score, int level)
{
    switch (type) {
    case LeaderboardType::Kills:
    case LeaderboardType::KillsPerGame:
        return kills;
    case LeaderboardType::BestScore:
        return score;
    case LeaderboardType::Level:
        return level;
    }
    return 0;
}

} // namespace

int LeaderboardStatistics::Get(LeaderboardType type, LeaderboardTime time)
{
    return Engine::Services::Store().GetInt(KindOf(type, time).StatisticKey, 0);
}

// Saves the store on each call, so Reset saves once for every statistic of its period.
void LeaderboardStatistics::Set(LeaderboardType type, LeaderboardTime time, int value)
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetInt(KindOf(type, time).StatisticKey, value);
    store.Save();
}

void LeaderboardStatistics::Reset(LeaderboardTime time)
{
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        if (kind.Time == time) {
            Set(kind.Type, time, 0);
        }
    }
}

void LeaderboardStatistics::Record(int kills, int score, int level)
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        const int current = store.GetInt(kind.StatisticKey, 0);
        const int value = MatchValue(kind.Type, kills, score, level);
        store.SetInt(kind.StatisticKey, kind.IsSum ? SaturatedSum(current, value) : std::max(current, value));
    }
    // One save: the twelve statistics of a match land together.
    store.Save();
}

std::optional<Engine::DateTime> LeaderboardStatistics::ReadStamp(std::string_view key)
{
    const Daily::StoredStamp::Reading stamp = Daily::StoredStamp::Read(key);
    switch (stamp.Status) {
    case Daily::StoredStamp::Found::Absent:
        // No stamp reads as the current moment, so the caller sees a period that has just begun.
        return Engine::Services::Clock().Now();
    case Daily::StoredStamp::Found::Read:
        return stamp.Value;
    case Daily::StoredStamp::Found::Damaged:
        break;
    }
    // A damaged stamp gives no value, which the repository's loads treat as a period that is over.
    return std::nullopt;
}

void LeaderboardStatistics::WriteStamp(std::string_view key, const Engine::DateTime& value)
{
    Daily::StoredStamp::Write(key, value);
}

} // namespace Development::Leaderboards
