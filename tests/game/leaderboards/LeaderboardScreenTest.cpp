/*
 * Opens the leaderboard screen on a launched game and reads its rows as the player would see them.
 * The fixture builds the screen from a LeaderboardUi and plain buttons, then clicks pick a type
 * and a time. The rows are checked against the board that the repository holds for the same pair,
 * so screen and repository have to agree after a click.
 */
#include "tests/game/leaderboards/LeaderboardFixture.h"

#include "game/leaderboards/LeaderboardStatistics.h"
#include "game/leaderboards/LeaderboardUi.h"

#include <gmock/gmock.h>

using namespace Development::Leaderboards;
using Development::LeaderboardTime;
using Development::LeaderboardType;

namespace {

class LeaderboardScreenTest : public Testing::LeaderboardFixture {
public:
    LeaderboardUi& OpenScreen()
    {
        Engine::SceneObject& screen = GetRuntime().CreateObject("Leaderboards");
        // The screen stays inactive until its buttons are in place, so the component is not
        // switched on with empty button lists.
        screen.SetActive(false);
        auto& ui = screen.AddComponent<LeaderboardUi>();
        for (int i = 0; i < 4; ++i) {
            // The position in this list is the type's enum value; the test below indexes it with a
            // cast.
            ui.TypeButtons.emplace_back(&GetRuntime().CreateObject("Type").AddComponent<Engine::Button>());
        }
        for (int i = 0; i < 3; ++i) {
            ui.TimeButtons.emplace_back(&GetRuntime().CreateObject("Time").AddComponent<Engine::Button>());
        }
        screen.SetActive(true);
        Step();
        return ui;
    }
};

} // namespace

TEST_F(LeaderboardScreenTest, ItStartsWithTheDaysKillsAndListsTheChosenBoardUpToDate)
{
    LeaderboardStatistics::Record(1000, 0, 1);
    Launch();
    LeaderboardUi& ui = OpenScreen();
    ASSERT_EQ(ui.Rows().size(), static_cast<size_t>(Places));
    EXPECT_THAT(ui.Rows()[0]->Columns(), ::testing::ElementsAre("1", "Player", "1000"));
    EXPECT_TRUE(ui.Rows()[0]->IsPlayer());
    EXPECT_FALSE(ui.Rows()[1]->IsPlayer());

    // Recorded after the launch, so 99999 can reach the first row only if choosing a board
    // refreshes it.
    LeaderboardStatistics::Record(0, 99999, 1); // a match left since
    ui.TypeButtons[static_cast<size_t>(LeaderboardType::BestScore)]->Click();
    ui.TimeButtons[static_cast<size_t>(LeaderboardTime::AllTime)]->Click();
    EXPECT_EQ(ui.CurrentType(), LeaderboardType::BestScore);
    EXPECT_EQ(ui.CurrentTime(), LeaderboardTime::AllTime);
    ASSERT_FALSE(ui.Rows().empty());
    EXPECT_THAT(ui.Rows()[0]->Columns(), ::testing::ElementsAre("1", "Player", "99999"));
    const Leaderboard* board = Boards().GetLeaderboard(LeaderboardType::BestScore, LeaderboardTime::AllTime);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ui.Rows().size(), board->LeaderboardPlaces.size());
    EXPECT_EQ(ui.Rows().back()->Columns()[1], board->LeaderboardPlaces.back().Name);
}
