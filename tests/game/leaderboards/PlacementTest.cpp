/*
 * Checks how a board takes in the player's score, with boards written as short text such as "A10
 * B8". A case is parsed into a board, SetPlayerStat is applied, and the board is turned back into
 * text with its place numbers, so order, numbering and scores are compared in one go. Two further
 * tests cover places set out of order and sorting by score.
 */
#include "game/leaderboards/Leaderboard.h"

#include <gmock/gmock.h>

#include <sstream>

using Development::Leaderboards::Leaderboard;
using Development::Leaderboards::LeaderboardPlace;

namespace {

// "A10 B8 C8 D5": names with scores, places numbered from 1.
Leaderboard BoardOf(const std::string& text)
{
    Leaderboard board;
    std::istringstream in(text);
    std::string entry;
    int place = 1;
    while (in >> entry) {
        // The first letter is the name and the rest the score, so names in these texts are one
        // character long: "B8" as second entry becomes place 2, name B, score 8.
        board.LeaderboardPlaces.emplace_back(place++, entry.substr(0, 1), std::stoi(entry.substr(1)));
    }
    return board;
}

// The board as "1A10 2B8 ...".
std::string Describe(const Leaderboard& board)
{
    std::string text;
    for (const LeaderboardPlace& place : board.LeaderboardPlaces) {
        text += (text.empty() ? "" : " ") + std::to_string(place.Place) + place.Name + std::to_string(place.Score);
    }
    return text;
}

// Changed is the value SetPlayerStat must return. What becomes part of the test's name, so it may
// hold letters, digits and underscores only.
struct PlacementCase {
    const char* What;
    const char* Before;
    const char* Name;
    int Score;
    const char* After;
    bool Changed;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

INSTANTIATE_TEST_SUITE_P(
    Rules, PlacementTest,
    ::testing::Values(
        PlacementCase{"ATieGoesAboveAndTheLastLeaves", "A10 B8 C8 D5", "P", 8, "1A10 2P8 3B8 4C8", true},
        PlacementCase{"ABestScoreTakesTheTop", "A10 B8 C8 D5", "P", 11, "1P11 2A10 3B8 4C8", true},
        PlacementCase{"AnEqualLastTakesTheLastPlace", "A10 B8 C8 D5", "P", 5, "1A10 2B8 3C8 4P5", true},
        PlacementCase{"BelowEveryoneANewNameDoesNotGetOnAndNobodyIsDropped", "A10 B8 C8 D5", "P", 4, "1A10 2B8 3C8 4D5",
                      false},
        PlacementCase{"TheSameScoreLeavesTheBoardAlone", "A10 P8 C8 D5", "P", 8, "1A10 2P8 3C8 4D5", false},
        PlacementCase{"AHigherScoreMovesUpAndNobodyIsDropped", "A10 B8 P6 D5", "P", 9, "1A10 2P9 3B8 4D5", true},
        PlacementCase{"ALowerScoreMovesDown", "P10 B8 C6 D5", "P", 5, "1B8 2C6 3P5 4D5", true},
        PlacementCase{"BelowEveryoneANameOnTheBoardLeavesIt", "A10 B8 P6 D5", "P", 1, "1A10 2B8 3D5", true},
        PlacementCase{"TheFirstOfTwoEqualNamesIsTheOneMoved", "P10 B8 P6", "P", 7, "1B8 2P7 3P6", true},
        PlacementCase{"AnEmptyBoardStaysEmpty", "", "P", 3, "", false}),
    [](const auto& info) { return std::string(info.param.What); });

} // namespace

TEST_P(PlacementTest, ThePlayerStandsByValue)
{
    Leaderboard board = BoardOf(GetParam().Before);
    EXPECT_EQ(board.SetPlayerStat(GetParam().Name, GetParam().Score), GetParam().Changed);
    EXPECT_EQ(Describe(board), GetParam().After);
}

TEST(LeaderboardTest, PlacesAreSortedByTheirNumberBeforeTheWalk)
{
    Leaderboard board;
    board.SetPlace(LeaderboardPlace(2, "B", 8));
    board.SetPlace(LeaderboardPlace(1, "A", 10));
    board.SetPlace(LeaderboardPlace(3, "C", 5));
    board.SetPlace(LeaderboardPlace(3, "D", 4)); // replaces C at place 3
    // The walk sees A10, B8, D4. 9 fits below A, B moves to third, and D drops off because the
    // board keeps its three places.
    board.SetPlayerStat("P", 9);
    EXPECT_EQ(Describe(board), "1A10 2P9 3B8");
}

TEST(LeaderboardTest, SortingByScoreRenumbersAndKeepsTiesInOrder)
{
    // A and C tie at 10; A stood first and must stay ahead of C.
    Leaderboard board = BoardOf("A10 B30 C10 D20");
    board.SortByScore();
    EXPECT_EQ(Describe(board), "1B30 2D20 3A10 4C10");
}
