#pragma once

#include "game/leaderboards/LeaderboardPlace.h"

#include <string_view>
#include <vector>

namespace Development::Leaderboards {

// A board: its places in ascending Place order once the player was placed.
class Leaderboard {
public:
    std::vector<LeaderboardPlace> LeaderboardPlaces;

    // Replaces the entry with the same Place number, or appends the place.
    void SetPlace(const LeaderboardPlace& place);

    // Places or moves the entry named `name` by `score`: above the first entry
    // it ties with or beats. A name new to the board pushes the last entry off
    // (the board keeps its size), but only when it got on; a name that now
    // scores below everyone leaves the board. Nothing changes when the name is
    // there with that score already. True when the board changed.
    bool SetPlayerStat(std::string_view name, int score);

    // The first entry named `oldName` takes `newName`; true when one did.
    bool ChangeNickname(std::string_view newName, std::string_view oldName);

    // Orders by score (highest first, ties keep their order) and numbers the
    // places 1, 2, ... again.
    void SortByScore();

    const LeaderboardPlace* Find(std::string_view name) const;

private:
    void Remove(size_t index);
    bool Insert(std::string_view name, int score);
};

} // namespace Development::Leaderboards
