#pragma once

#include "game/shell/Vocabulary.h"

#include <array>
#include <optional>
#include <string_view>

namespace Development::Leaderboards {

// How a board's made-up field starts: the first score drawn from
// FirstLowest ... FirstHighest (both included), each following place lower by
// 0 ... Step − 1, held at Floor from below where there is one.
struct FieldShape {
    int FirstLowest = 0;
    int FirstHighest = 0;
    int Step = 1;
    std::optional<int> Floor;
};

// One of the twelve boards: its statistic and period, its file and store key
// names, whether the player's statistic is a sum or a best, and its field.
struct LeaderboardKind {
    LeaderboardType Type;
    LeaderboardTime Time;
    std::string_view FileName;
    std::string_view StatisticKey;
    bool IsSum;
    // Weekly boards start as a copy of the daily board instead.
    std::optional<FieldShape> Field;
};

// In the order boards are saved: the four daily, the four weekly, the four
// all-time boards; kills, kills per game, best score, level within each.
extern const std::array<LeaderboardKind, 12> LeaderboardKinds;

const LeaderboardKind& KindOf(LeaderboardType type, LeaderboardTime time);
size_t IndexOf(LeaderboardType type, LeaderboardTime time);

} // namespace Development::Leaderboards
