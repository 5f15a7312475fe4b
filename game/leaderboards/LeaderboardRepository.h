#pragma once

#include "engine/core/ComponentOf.h"
#include "game/leaderboards/Leaderboard.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
}

namespace Development::Leaderboards {

// The twelve on-device boards (kills, best kills in a match, best score and
// best level; daily, weekly and all time), their made-up fields and all their
// timing. At start-up the day's boards are kept or made anew, the all-time
// boards take in the day's field and their kills grow once a day, and the
// week is kept or started again from the day's boards; the same happens when
// a day passes while the game runs (outside a match). The player's entry
// stands on each board by its value. One instance lives for the run; a
// duplicate removes its scene object.
class LeaderboardRepository : public Engine::ComponentOf<LeaderboardRepository>,
                              public SingleInstance<LeaderboardRepository> {
public:
    // The places of a generated board.
    int PlacesAmount = 50;

    template <class F>
    static void Fields(F& f)
    {
        f("PlacesAmount", &LeaderboardRepository::PlacesAmount);
    }

    // A match's kills, score and in-match level for the player's character.
    struct MatchStatistics {
        int Kills = 0;
        int Score = 0;
        int Level = 1;
    };
    static MatchStatistics StatisticsOf(const Characters::Character& player);

    // The board in memory, or null.
    const Leaderboard* GetLeaderboard(LeaderboardType type, LeaderboardTime time) const;
    // Brings one board up to date and places the player on it; the screen
    // calls this before it lists a board.
    const Leaderboard& LoadLeaderboard(LeaderboardType type, LeaderboardTime time);

    void LoadDailyStats();
    void LoadWeeklyStats();
    void LoadAllTimeStats();
    // Daily and all-time boards get a new field; a weekly board becomes a
    // copy of the day's board of its statistic.
    void InitLeaderboard(LeaderboardType type, LeaderboardTime time, int amount);

    static void SetPlayerStat(std::string_view name, int score, Leaderboard& places);
    static void ChangeNickname(std::string_view newNickname, std::string_view oldNickname, Leaderboard* leaderboard);

    void SavePlayerStats(const MatchStatistics& match);
    void SaveLeaderboards();
    // Writes nothing for a board not in memory; a failed write is logged and
    // tried again at the next save.
    void SaveLeaderboard(LeaderboardType type, LeaderboardTime time);
    void LoadNicknames();
    const std::vector<std::string>& Nicknames() const { return nicknames; }

    // The hub's handlers.
    void OnMatchStarted(Match::Room* room);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);
    void OnPlayerNicknameChanged(const std::string& newNickname, const std::string& oldNickname);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    std::optional<Leaderboard>& Slot(LeaderboardType type, LeaderboardTime time);
    Leaderboard& DailyBoard(LeaderboardType type);
    void PlacePlayer(LeaderboardType type, LeaderboardTime time);
    bool MergeDaily(LeaderboardType type, Leaderboard& into);
    void RefreshDaily(LeaderboardType type);
    void RefreshWeekly(LeaderboardType type);
    void RefreshAllTime(LeaderboardType type);
    void StartNewDay();
    void StartNewWeek();
    void GrowAllTimeKills();
    void RefreshPeriods();
    bool IsNewDay() const;
    void Subscribe(bool subscribe);
    std::string PlayerNickname() const;
    void LogStanding() const;

    std::array<std::optional<Leaderboard>, 12> boards;
    std::array<bool, 12> unsaved{};
    std::vector<std::string> nicknames;
    // The wall-clock day of the day's boards (midnight ticks).
    int64_t boardsDay = 0;
    float sinceDayCheck = 0.0f;
    bool inMatch = false;
    bool claimed = false;
    bool subscribed = false;
};

} // namespace Development::Leaderboards
