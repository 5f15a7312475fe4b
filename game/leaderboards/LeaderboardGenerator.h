#pragma once

#include "game/leaderboards/Leaderboard.h"
#include "game/leaderboards/LeaderboardKind.h"

#include <string>
#include <vector>

namespace Development::Leaderboards {

// Makes a board's field of competitors: each place a nickname not yet used on
// the board, scores falling down the board by the field's shape. Draws from
// the game's shared generator.
class LeaderboardGenerator {
public:
    // A list with fewer distinct names than places is completed with numbered
    // names ("Rival 51"), with a warning.
    static Leaderboard Generate(const FieldShape& field, int amount, const std::vector<std::string>& nicknames);
    // The all-time kills grow: every score gains 0 ... 49.
    static void Grow(Leaderboard& leaderboard);

private:
    static std::vector<std::string> Names(int amount, const std::vector<std::string>& nicknames);
};

} // namespace Development::Leaderboards
