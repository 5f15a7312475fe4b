// Whole matches as the game plays them, from the menu back to the menu.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/Format.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "tests/game/characters/CombatFixture.h"

namespace {

using Development::GameManager;
using Development::RoomMode;
using Testing::MatchEvents;

// Plays whole matches from the menu into a match scene, and in two of the three tests back to the
// menu. It checks what listeners, the log and the game counter hear of the result. The tests open
// the menu, enter the match and start it in that order, since the room exists only once its scene
// has loaded. A MatchEvents object records what happens from its construction on, and MenuIsBack
// reads that record while stepping frames. Damage is dealt directly to characters, so the outcome
// does not depend on aim.
class MatchFlowTest : public Testing::MatchFixture {
public:
    bool MenuIsBack(const MatchEvents& events)
    {
        return StepUntil([&] { return !events.ScenesLoaded.empty() && events.ScenesLoaded.back() == "MenuScene"; },
                         10.0f);
    }
};

// Nobody moves or shoots: the zone alone closes in until one is left.
TEST_F(MatchFlowTest, ABattleRoyaleOfStandingCharactersEndsWithTheOneTheZoneKilledLast)
{
    // The zone timings are applied when the menu starts up, so they must be set before OpenMenu.
    UseQuickZone(2);
    OpenMenu();
    // Read before entering, because the count goes up once for the match and is compared as games
    // + 1 below.
    const int games = GameManager::Instance()->GetCountOfGames();
    MatchEvents events;
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    StartMatch(room);
    ASSERT_TRUE(StepUntil([&] { return room.IsMatchFinished(); }, 120.0f)) << "the zone did not end the match";
    const Character* winner = room.Winner();
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(room.AliveCount(), 1);
    EXPECT_FALSE(winner->IsDead);
    for (const Character* character : Characters(room)) {
        EXPECT_EQ(character->IsDead, character != winner);
    }
    EXPECT_EQ(events.Finished, 1);
    EXPECT_EQ(events.FinishedWith, winner);
    EXPECT_EQ(events.Dead, 9);
    EXPECT_EQ(GameManager::Instance()->GetCountOfGames(), games + 1);
    // Copied while the match still exists: the log is checked after the menu has come back, when
    // the winner should no longer be read.
    const std::string winnerName = winner->PlayerInfo->Name;
    ASSERT_TRUE(LeaveThroughTheScreens(room));
    ASSERT_TRUE(MenuIsBack(events)) << "the finished match is left for the menu";
    // Checked a second time after leaving, since leaving a finished match must not announce
    // another finish.
    EXPECT_EQ(events.Finished, 1);
    EXPECT_EQ(events.LeaveTypes, std::vector<std::string>{"normal"});
    EXPECT_TRUE(GetLog().Contains(
        Engine::LogLevel::Info,
        Engine::Format("Match result: mode BattleRoyale, arena BR_Tropical, winner \"{}\"", winnerName)));
}

// The winner's last kill is counted by the time the finish is announced, so
// whoever reads the statistics then sees it.
TEST_F(MatchFlowTest, TheLastKillCountsBeforeTheBattleRoyaleFinishIsAnnounced)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    StartMatch(room);
    Character& player = *room.GetPlayer();
    std::vector<Character*> others = Bots(room);
    Testing::FixedDamage blow(1000);
    // Index 0 is spared so that one enemy remains for the player's own shot. This blow has no
    // owner set, so these deaths give the player no kills.
    for (size_t i = 1; i < others.size(); ++i) {
        others[i]->TakeDamage(blow);
    }
    // -1 is no possible count, so a listener that never ran fails the checks below.
    int killsAtTheFinish = -1;
    int scoreAtTheFinish = -1;
    const Engine::ListenerToken finished =
        Development::Events::EventManager::OnMatchFinished.Add([&](Room*, Character* winner) {
            // ASSERT_EQ returns only from the lambda, which then leaves both values at -1.
            ASSERT_EQ(winner, &player);
            killsAtTheFinish = player.PlayerInfo->Kills;
            scoreAtTheFinish = player.GetComponent<Development::Match::Score>()->CurrentScore();
        });
    Testing::OwnedDamage shot(1000);
    shot.SetOwner(player.GetSceneObject());
    others.front()->TakeDamage(shot);
    Step(2);
    // The listener holds references to locals of this test, so it must go before they do.
    Development::Events::EventManager::OnMatchFinished.Remove(finished);
    EXPECT_TRUE(room.IsMatchFinished());
    EXPECT_EQ(killsAtTheFinish, 1);
    EXPECT_EQ(scoreAtTheFinish, Development::Match::Score::DefaultScorePerKill);
    EXPECT_EQ(room.PlayerPlace(), 1);
}

// Without a respawn the match is left a second after the player's death.
TEST_F(MatchFlowTest, ThePlayersDeathInDeathmatchLeavesTheMatchASecondLater)
{
    OpenMenu();
    MatchEvents events;
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Farm");
    StartMatch(room);
    Testing::FixedDamage blow(1000);
    room.GetPlayer()->TakeDamage(blow);
    // 0.9 seconds falls just short of the delay, and the further 0.2 makes 1.1, just past it.
    StepSeconds(0.9f);
    EXPECT_TRUE(events.LeaveTypes.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(events.LeaveTypes, std::vector<std::string>{"normal"});
    ASSERT_TRUE(LeaveThroughTheScreens(room));
    EXPECT_TRUE(MenuIsBack(events));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "place 1, kills 0, deaths 1, score 0, level 1"));
}

} // namespace
