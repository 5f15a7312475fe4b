// Respawning through the running game: which points a returning character may
// use, Deathmatch bringing bots back, and nobody coming back when it must not.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/match/RespawnManager.h"
#include "game/match/Room.h"
#include "tests/game/characters/CombatFixture.h"

#include <ostream>
#include <vector>

namespace {

using Development::RoomMode;
using Development::Match::RespawnManager;
using Development::Match::Room;

// Checks which spawn point a returning character is given and when no return may happen. The first
// two tests kill characters to control who counts as living, then ask the RespawnManager directly
// with points they made themselves. The last two kill one bot in a real match and step past its
// respawn delay. Respawns dereferences the manager it finds, so a match must have been entered
// first.
class RespawnTest : public Testing::MatchFixture {
public:
    static RespawnManager& Respawns() { return *Engine::FindObjectOfType<RespawnManager>(); }
};

// The two flags pick who comes back and who stands near the point, and Free is the expected answer
// at that Distance.
struct PointCase {
    const char* Name;
    bool PlayerComesBack; // else a bot
    bool StandingIsThePlayer;
    float Distance;
    bool Free;
};

void PrintTo(const PointCase& value, std::ostream* out)
{
    *out << value.Name;
}

class RespawnPointTest : public RespawnTest, public ::testing::WithParamInterface<PointCase> {};

// One living character stands at the distance from a lone point; everyone
// else is dead. A bot keeps BotRespawnRadius (15) from the living player;
// every other pair keeps 10; exactly the radius counts as taken.
TEST_P(RespawnPointTest, APointNearALivingCharacterIsTaken)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    const PointCase& test = GetParam();
    Character& player = *room.GetPlayer();
    const std::vector<Character*> bots = Bots(room);
    Character& comer = test.PlayerComesBack ? player : *bots[0];
    // The second bot is used here, so that a bot returning near a bot gives two different
    // characters.
    Character& standing = test.StandingIsThePlayer ? player : *bots[1];
    // Setting both flags would choose the player for both parts.
    ASSERT_NE(&comer, &standing);
    Testing::FixedDamage blow(1000);
    for (Character* character : Characters(room)) {
        // Dead characters do not block a point, so only the standing one can decide the answer.
        if (character != &standing) {
            character->TakeDamage(blow);
        }
    }
    Engine::SceneObject& point = GetRuntime().CreateObject("Point");
    point.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Placed on the x axis from a point at the origin, so the x value is the distance itself.
    standing.GetTransform().SetPosition({test.Distance, 0.0f, 0.0f});
    const std::vector<Engine::Ref<Engine::SceneObject>> points{&point};
    // A null result means that no point in the list was free.
    EXPECT_EQ(Respawns().GetFreeSpawnPoint(points, comer) != nullptr, test.Free);
}

// Pairs are tried at the radius and just beyond it. The player returning 12 from a bot shows that
// the wider 15 applies only to a bot returning near the player.
INSTANTIATE_TEST_SUITE_P(Pairs, RespawnPointTest,
                         ::testing::Values(PointCase{"BotNearThePlayerAt15", false, true, 15.0f, false},
                                           PointCase{"BotNearThePlayerAt15Point1", false, true, 15.1f, true},
                                           PointCase{"BotNearABotAt10", false, false, 10.0f, false},
                                           PointCase{"BotNearABotAt10Point1", false, false, 10.1f, true},
                                           PointCase{"PlayerNearABotAt10", true, false, 10.0f, false},
                                           PointCase{"PlayerNearABotAt12", true, false, 12.0f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RespawnTest, TheLastFreePointInOrderIsChosen)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    Testing::FixedDamage blow(1000);
    // With nobody left alive all three points are free, so only their order can decide.
    for (Character* character : Characters(room)) {
        character->TakeDamage(blow);
    }
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& point = GetRuntime().CreateObject("Point");
        point.GetTransform().SetPosition({20.0f * static_cast<float>(i), 0.0f, 0.0f});
        points.emplace_back(&point);
    }
    EXPECT_EQ(Respawns().GetFreeSpawnPoint(points, *Bots(room)[0]), points[2].Get()) << "nobody alive: the last";
}

TEST_F(RespawnTest, BattleRoyaleBringsNobodyBack)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    StartMatch(room);
    Testing::FixedDamage blow(1000);
    Character& bot = *Bots(room)[0];
    bot.TakeDamage(blow);
    // Two seconds more than the longest bot delay, by which time a Deathmatch bot would have
    // returned.
    StepSeconds(Respawns().MaxBotRespawnSeconds + 2.0f);
    EXPECT_TRUE(bot.IsDead);
}

TEST_F(RespawnTest, ARespawnWaitingWhenTheMatchFinishesNeverHappens)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    Testing::FixedDamage blow(1000);
    Character& bot = *Bots(room)[0];
    bot.TakeDamage(blow);
    // Stops a second before the shortest delay, so the respawn is still pending when the match
    // finishes.
    StepSeconds(Respawns().MinBotRespawnSeconds - 1.0f);
    room.FinishMatch();
    // Counted from the death, the two waits cover Min - 1 + Max seconds.
    StepSeconds(Respawns().MaxBotRespawnSeconds);
    EXPECT_TRUE(bot.IsDead);
}

} // namespace
