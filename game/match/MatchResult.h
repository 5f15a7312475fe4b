#pragma once

#include <string>

namespace Development::Match {

// What one match came to for the player, as the result line says it.
struct MatchResult {
    std::string Mode;
    std::string Arena;
    // The winner's nickname; empty when there is none (null in the JSON form).
    std::string Winner;
    int Place = 0;
    int Kills = 0;
    int Deaths = 0;
    int Score = 0;
    int Level = 0;
    // Match seconds from the start to the finish.
    float Duration = 0.0f;
    // What the match paid the player.
    int Coins = 0;
    int Exp = 0;

    // "Match result: mode BattleRoyale, arena BR_Tropical, winner "Rex", place 3, ..., coins 60, experience 0"
    std::string ToLine() const;
    // The same fields as one JSON object on one line.
    std::string ToJson() const;
};

} // namespace Development::Match
