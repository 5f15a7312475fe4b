#pragma once

#include <string>

namespace Development::Leaderboards {

// One line of a board: the 1-based rank, a competitor's or the player's
// nickname, and the score.
struct LeaderboardPlace {
    int Place = 0;
    std::string Name;
    int Score = 0;

    LeaderboardPlace() = default;
    LeaderboardPlace(int place, std::string name, int score) : Place(place), Name(std::move(name)), Score(score) {}
    bool operator==(const LeaderboardPlace&) const = default;
};

} // namespace Development::Leaderboards
