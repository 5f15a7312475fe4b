// The room's rules through the running game: the bot mix for the player's
// level, the bots' weapons and names, joining once, the countdown and the
// two ways of leaving.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "game/bots/Bot.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/Room.h"
#include "game/match/repositories/RoomRepository.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"
#include "tests/game/characters/CombatFixture.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Development::BotDifficulty;
using Development::GameManager;
using Development::RoomMode;
using Development::Match::Room;
using Development::Match::Repositories::RoomRepository;
using Testing::MatchEvents;

// Enters matches and checks whom the room fills itself with, how it arms, names and places them,
// and how it starts and finishes. Inputs are set in stages: stored experience and remote mixes
// before the menu opens, room size, nicknames and the player's name after it but before
// EnterMatch, because the room is filled while the match is entered. The tests then read
// characters through Bots, Characters and Players, whose order matters where difficulties or
// numbered names are compared. MatchEvents counts only from its construction, so its place in a
// test decides what it sees.
constexpr BotDifficulty E = BotDifficulty::Easy;
constexpr BotDifficulty E2 = BotDifficulty::Easy2;
constexpr BotDifficulty M = BotDifficulty::Middle;
constexpr BotDifficulty H = BotDifficulty::Hard;

// The experience at which a profile level begins (level L covers 50 L (L - 1) on).
int ExpForLevel(int level)
{
    // Level 1 begins at 0, level 5 at 50 * 5 * 4 = 1000 and level 20 at 50 * 20 * 19 = 19000.
    return 50 * level * (level - 1);
}

// Gives null for a character without a bot brain, because dynamic_cast passes a null pointer
// through.
Development::Bots::Bot* BrainOf(const Development::Characters::Character& character)
{
    return dynamic_cast<Development::Bots::Bot*>(character.Bot.Get());
}

class RoomTest : public Testing::MatchFixture {
public:
    // Writes the stored experience directly, so it must run before OpenMenu for the profile to
    // show this level.
    void SetProfileLevel(int level) { Platform().Store().SetInt("Exp", ExpForLevel(level)); }

    // The five fractions, in the order Easy, Easy2, Middle, Middle2, Hard.
    void SetLowLevelsMix(const std::array<double, 5>& fractions)
    {
        // Keys and fractions are paired by index, so this list has to keep the order promised for
        // the fractions.
        const std::array keys{
            RoomRepository::LowLevelsEasyBotsPercentageKey, RoomRepository::LowLevelsEasy2BotsPercentageKey,
            RoomRepository::LowLevelsMiddleBotsPercentageKey, RoomRepository::LowLevelsMiddle2BotsPercentageKey,
            RoomRepository::LowLevelsHardBotsPercentageKey};
        for (size_t i = 0; i < keys.size(); ++i) {
            Platform().RemoteConfig().Set(keys[i], fractions[i]);
        }
    }
    // Takes its fractions in the same order as the low mix. The room uses one mix or the other by
    // profile level, with 20 the first high level.
    void SetHighLevelsMix(const std::array<double, 5>& fractions)
    {
        const std::array keys{
            RoomRepository::HighLevelsEasyBotsPercentageKey, RoomRepository::HighLevelsEasy2BotsPercentageKey,
            RoomRepository::HighLevelsMiddleBotsPercentageKey, RoomRepository::HighLevelsMiddle2BotsPercentageKey,
            RoomRepository::HighLevelsHardBotsPercentageKey};
        for (size_t i = 0; i < keys.size(); ++i) {
            Platform().RemoteConfig().Set(keys[i], fractions[i]);
        }
    }
    // Changes the template, so only rooms made from it afterwards get the size: call it before
    // EnterMatch. The size includes the player, so 10 means nine bots. The named template must
    // carry a RoomType component, as the result is dereferenced unchecked.
    template <class RoomType>
    void SetRoomSize(const std::string& templateName, int players)
    {
        GetRuntime().Templates().Get(templateName).GetComponent<RoomType>()->MaxPlayersAmount = players;
    }

    // Keeps the order of Bots, so a test can compare the whole sequence and not just the totals.
    // Each bot must have a brain, since BrainOf's result is used without a null check.
    std::vector<BotDifficulty> Difficulties(const Room& room) const
    {
        std::vector<BotDifficulty> found;
        for (const Character* bot : Bots(room)) {
            found.push_back(BrainOf(*bot)->BotDifficulty);
        }
        return found;
    }
};

// Expected lists the difficulties bot by bot, in the order in which Bots returns them.
struct MixCase {
    const char* Name;
    int Level;
    std::vector<BotDifficulty> Expected;
};

void PrintTo(const MixCase& value, std::ostream* out)
{
    *out << value.Name;
}

class DeathmatchMixTest : public RoomTest, public ::testing::WithParamInterface<MixCase> {};

// Low levels: 0.5 easy, 0.3 middle of 9 bots is 4 (4.5 to the even 4) and 3
// (2.7); the two left over are Easy. High levels: every bot Hard.
TEST_P(DeathmatchMixTest, TheProfileLevelPicksTheMixAndTheQuotasRoundHalvesToEven)
{
    SetProfileLevel(GetParam().Level);
    SetLowLevelsMix({0.5, 0.0, 0.3, 0.0, 0.0});
    // The two mixes share no difficulty, so the result shows at once which of them was used.
    SetHighLevelsMix({0.0, 0.0, 0.0, 0.0, 1.0});
    OpenMenu();
    // Makes sure the stored experience really gave the wanted level. Otherwise a wrong mix could
    // not be told from a wrong level.
    ASSERT_EQ(Development::Profile::PlayerProfile::Instance()->GetPlayerLevel(), GetParam().Level);
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    EXPECT_EQ(Difficulties(room), GetParam().Expected);
    for (const Character* bot : Bots(room)) {
        EXPECT_EQ(dynamic_cast<Development::Bots::RatBot*>(BrainOf(*bot)), nullptr) << "rat bots are for Battle Royale";
    }
}

// Levels 19 and 20 sit on either side of the change of mix, and level 1 covers the lowest end.
INSTANTIATE_TEST_SUITE_P(Levels, DeathmatchMixTest,
                         ::testing::Values(MixCase{"Level1", 1, {E, E, E, E, M, M, M, E, E}},
                                           MixCase{"Level19", 19, {E, E, E, E, M, M, M, E, E}},
                                           MixCase{"Level20", 20, {H, H, H, H, H, H, H, H, H}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Players is the room's size with the player in it, so Expected holds one entry fewer.
struct RoyaleCase {
    const char* Name;
    int Players;
    std::vector<BotDifficulty> Expected;
    int Rats;
};

void PrintTo(const RoyaleCase& value, std::ostream* out)
{
    *out << value.Name;
}

class RoyaleMixTest : public RoomTest, public ::testing::WithParamInterface<RoyaleCase> {};

// Battle Royale draws its quotas from the room's size, not the bots', and has
// no Easy2 or Middle2 bots: 0.5 of 9 is 4, of 10 is 5; a quarter of 10 is 2 (2.5).
TEST_P(RoyaleMixTest, QuotasComeFromTheRoomsSize)
{
    // Easy2 gets a share of 0.2 on purpose: no Easy2 bot may appear, and its share falls to Easy
    // as the remainder.
    SetLowLevelsMix({0.5, 0.2, 0.3, 0.0, 0.0});
    OpenMenu();
    SetRoomSize<Development::Match::BattleRoyaleRoom>("Match/BattleRoyaleRoom", GetParam().Players);
    const Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    EXPECT_EQ(Difficulties(room), GetParam().Expected);
    int rats = 0;
    for (const Character* bot : Bots(room)) {
        rats += dynamic_cast<Development::Bots::RatBot*>(BrainOf(*bot)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(rats, GetParam().Rats);
}

// Size nine: 4.5 gives 4 Easy, 2.7 gives 3 Middle, and the eighth bot is left over as Easy. Size
// ten: 5 Easy, 3 Middle and a ninth bot, again Easy. A quarter of nine is 2.25, so both sizes have
// two rats.
INSTANTIATE_TEST_SUITE_P(Sizes, RoyaleMixTest,
                         ::testing::Values(RoyaleCase{"Nine", 9, {E, E, E, E, M, M, M, E}, 2},
                                           RoyaleCase{"Ten", 10, {E, E, E, E, E, M, M, M, E}, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct WeaponCase {
    int Level;
    bool StrongWeaponsSeen;
};

void PrintTo(const WeaponCase& value, std::ostream* out)
{
    *out << "level " << value.Level;
}

// The weapons are drawn at random, so the room is made large to keep a run of bad luck from
// deciding the test.
class BotWeaponTest : public RoomTest, public ::testing::WithParamInterface<WeaponCase> {};

// With 59 bots each weapon shows up about four times: from level 5 on the
// three strongest appear; below it they never do.
TEST_P(BotWeaponTest, TheThreeStrongestWeaponsWaitForLevelFive)
{
    SetProfileLevel(GetParam().Level);
    OpenMenu();
    // Sixty places with the player in one of them leave the 59 bots.
    SetRoomSize<Development::Match::DeathmatchRoom>("Match/DeathmatchRoom", 60);
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Farm");
    int strong = 0;
    for (const Character* bot : Bots(room)) {
        const auto* held = bot->GetComponent<Development::Characters::ShootController>()->CurrentWeapon.Get();
        // Asserted before the loop goes on, because the weapon's name is read through this pointer
        // next.
        ASSERT_NE(held, nullptr) << "every bot is armed";
        strong += held->Name == Development::WeaponNames::Colorado ||
                          held->Name == Development::WeaponNames::Destroyer ||
                          held->Name == Development::WeaponNames::Pyromancer
                      ? 1
                      : 0;
    }
    // Only the presence of a strong weapon is compared, since the exact number changes with the
    // draws.
    EXPECT_EQ(strong > 0, GetParam().StrongWeaponsSeen) << strong << " bots hold one of the three";
}

INSTANTIATE_TEST_SUITE_P(Levels, BotWeaponTest, ::testing::Values(WeaponCase{4, false}, WeaponCase{5, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.Level); });

TEST_F(RoomTest, ThePlayerSpawnsWithTheSelectedCharacterWeaponAndNickname)
{
    OpenMenu();
    // The profile is reachable once the menu is open, and the name must be set before the player
    // spawns with it.
    Development::Profile::PlayerProfile::Instance()->SetPlayerNickname("Ace");
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    ASSERT_EQ(room.Players().size(), 10u);
    const Character* player = room.GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(room.Players().front().Get(), player) << "Deathmatch spawns the player first";
    // The test selects neither character nor weapon, so Bob here and BigBoy below are the
    // profile's initial choices.
    EXPECT_EQ(player->Name, Development::CharacterName::Bob);
    EXPECT_EQ(player->PlayerInfo->Name, "Ace");
    EXPECT_EQ(player->GetComponent<Development::Characters::ShootController>()->CurrentWeapon->Name,
              Development::WeaponNames::BigBoy);
    for (const Character* character : Characters(room)) {
        // Looks at the object's own flag, so a hidden parent alone would not satisfy it.
        EXPECT_FALSE(character->GetSceneObject()->IsActiveSelf()) << "hidden until the start";
    }
}

TEST_F(RoomTest, NoTwoCharactersShareANickname)
{
    OpenMenu();
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Maya");
    std::set<std::string> names;
    for (const Character* character : Characters(room)) {
        EXPECT_FALSE(character->PlayerInfo->Name.empty());
        // For a set, insert reports false in second when the name is already there, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(character->PlayerInfo->Name).second) << character->PlayerInfo->Name;
    }
}

// Three names for nine bots: the names run out and the rest are numbered.
TEST_F(RoomTest, WhenTheNicknamesRunOutTheBotsGetNumberedNames)
{
    OpenMenu();
    // Ann is listed twice but may be used only once. Three distinct names serve three bots, and
    // the other six become Bot 1 to Bot 6.
    GameManager::Instance()->Nicknames = std::vector<std::string>{"Ann", "Bea", "Ann", "Cid"};
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    std::set<std::string> names;
    for (const Character* bot : Bots(room)) {
        EXPECT_TRUE(names.insert(bot->PlayerInfo->Name).second) << bot->PlayerInfo->Name;
    }
    EXPECT_TRUE(names.contains("Ann") && names.contains("Bea") && names.contains("Cid"));
    // The numbering starts at 1 and counts only the bots without a listed name, so it ends at 6
    // and not at 9.
    EXPECT_TRUE(names.contains("Bot 1") && names.contains("Bot 6"));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "No free bot nickname left"));
}

TEST_F(RoomTest, WithoutTheNicknameListEveryBotIsNumbered)
{
    OpenMenu();
    // Takes the list away altogether, which differs from the test above, where a list exists but
    // runs out.
    GameManager::Instance()->Nicknames.reset();
    const Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    // Without any names, the numbers follow the order of the bots from the first to the ninth.
    EXPECT_EQ(Bots(room).front()->PlayerInfo->Name, "Bot 1");
    EXPECT_EQ(Bots(room).back()->PlayerInfo->Name, "Bot 9");
}

TEST_F(RoomTest, ARespawnedBotDoesNotJoinTwice)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    // Created after the start, so the ten joins and first spawns are not counted and only the
    // respawn can show up.
    MatchEvents events;
    Character* bot = Bots(room).front();
    const std::string name = bot->PlayerInfo->Name;
    Testing::FixedDamage blow(1000);
    bot->TakeDamage(blow);
    ASSERT_TRUE(bot->IsDead);
    ASSERT_TRUE(StepUntil([&] { return !bot->IsDead; }, 10.0f)) << "Deathmatch brings bots back";
    // Coming back raises the spawn event but not the join event, and the same character keeps its
    // place in the list, its name and its full health.
    EXPECT_EQ(events.Spawned, 1);
    EXPECT_EQ(events.Joined, 0);
    EXPECT_EQ(room.Players().size(), 10u);
    EXPECT_EQ(room.PlayersAmount(), 10);
    EXPECT_EQ(bot->PlayerInfo->Name, name);
    EXPECT_EQ(bot->GetHealth(), bot->GetMaxHealth());
}

TEST_F(RoomTest, TheCountdownStartsTheMatchAndShowsEveryone)
{
    OpenMenu();
    // Must exist before EnterMatch, because the ten characters join while that call is running.
    MatchEvents events;
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Tropical");
    EXPECT_EQ(events.Joined, 10);
    EXPECT_FALSE(room.MatchStarted());
    EXPECT_GT(room.CurrTimeBeforeMatch(), 4.0f);
    // The two waits end half a second before and half a second after the countdown, leaving room
    // for the frames already stepped.
    StepSeconds(room.TimeBeforeMatch - 0.5f);
    EXPECT_FALSE(room.MatchStarted());
    StepSeconds(1.0f);
    EXPECT_TRUE(room.MatchStarted());
    EXPECT_EQ(events.Started, 1);
    for (const Character* character : Characters(room)) {
        // Being shown requires every parent to be active too, so this asks for more than the
        // object's own flag.
        EXPECT_TRUE(character->GetSceneObject()->IsActiveInHierarchy());
    }
}

// LeaveType is "leave" for a match left before its start and "normal" for one left after it, in
// both modes.
struct LeaveCase {
    const char* Name;
    RoomMode Mode;
    const char* Scene;
    bool AfterTheStart;
    const char* LeaveType;
};

void PrintTo(const LeaveCase& value, std::ostream* out)
{
    *out << value.Name;
}

class LeaveTest : public RoomTest, public ::testing::WithParamInterface<LeaveCase> {};

// Leaving finishes the match once, counts it, raises OnMatchLeft with the
// leave type, and the menu comes back; a match left early never starts.
TEST_P(LeaveTest, LeavingFinishesTheMatchOnceAndReturnsToTheMenu)
{
    const LeaveCase& leave = GetParam();
    // A Battle Royale room fills up gradually before the start, and this case has to leave during
    // that time.
    const bool filling = leave.Mode == RoomMode::BattleRoyale && !leave.AfterTheStart;
    OpenMenu();
    const int gamesBefore = GameManager::Instance()->GetCountOfGames();
    MatchEvents events;
    // While filling, everyoneIn is false, so the call returns as soon as the room exists.
    // Otherwise it waits until everyone has spawned.
    Room& room = EnterMatch(leave.Mode, leave.Scene, !filling);
    Step();
    EXPECT_EQ(GameManager::Instance()->GetCountOfGames(), gamesBefore + 1);
    if (leave.AfterTheStart) {
        StartMatch(room);
    }
    room.LeaveMatch();
    // The second LeaveMatch and the FinishMatch after it must change nothing: one leave type and
    // one finish are expected below.
    room.LeaveMatch();
    room.FinishMatch();
    EXPECT_EQ(events.LeaveTypes, std::vector<std::string>{leave.LeaveType});
    // Someone who leaves during the filling may not have a character yet, so the player can be
    // null here.
    if (const Character* player = room.GetPlayer()) {
        EXPECT_EQ(player->LeaveType, leave.LeaveType);
    }
    EXPECT_EQ(events.Finished, 1);
    if (leave.Mode == RoomMode::Deathmatch) {
        EXPECT_EQ(events.FinishedWith, room.GetPlayer()) << "Deathmatch finishes with the player";
    }
    EXPECT_TRUE(room.IsMatchFinished());
    EXPECT_EQ(GameManager::GameCount, 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "Match result: mode "));
    // Remembered right after leaving and compared a second later. If the filling went on, the
    // number would have grown.
    const int joined = room.PlayersAmount();
    StepSeconds(1.0f);
    EXPECT_EQ(room.PlayersAmount(), joined) << "leaving stops the filling";
    ASSERT_TRUE(LeaveThroughTheScreens(room)) << "the statistics panel offers the menu";
    ASSERT_TRUE(
        StepUntil([&] { return !events.ScenesLoaded.empty() && events.ScenesLoaded.back() == "MenuScene"; }, 10.0f));
    EXPECT_EQ(events.Started, leave.AfterTheStart ? 1 : 0) << "a match left early never starts";
    // Neither leaving nor finishing counts the game again: it was counted once, on the way in.
    EXPECT_EQ(GameManager::Instance()->GetCountOfGames(), gamesBefore + 1);
}

// Both modes are left before and after the start. The Battle Royale row before the start is the
// one that interrupts the filling.
INSTANTIATE_TEST_SUITE_P(
    Moments, LeaveTest,
    ::testing::Values(LeaveCase{"DeathmatchCountdown", RoomMode::Deathmatch, "DM_Canyon", false, "leave"},
                      LeaveCase{"DeathmatchStarted", RoomMode::Deathmatch, "DM_Canyon", true, "normal"},
                      LeaveCase{"RoyaleFilling", RoomMode::BattleRoyale, "BR_Tropical", false, "leave"},
                      LeaveCase{"RoyaleStarted", RoomMode::BattleRoyale, "BR_Tropical", true, "normal"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Distance is how far the tenth character stands from point 0, and PointFree says whether
// newcomers may then land there.
struct SpawnCase {
    const char* Name;
    float Distance;
    bool PointFree;
};

void PrintTo(const SpawnCase& value, std::ostream* out)
{
    *out << value.Name;
}

class FreeSpawnPointTest : public RoomTest, public ::testing::WithParamInterface<SpawnCase> {};

// Nine characters stand on points 1 to 9 and one at the distance from point 0;
// newcomers may land on 0, 10 and 11 when 0 is free, on 10 and 11 when it is not.
TEST_P(FreeSpawnPointTest, APointWithSomebodyWithinFiveMetresIsTaken)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    const auto& points = room.GetSpawnManager().GetSpawnPoints();
    // Asserted first because the loops index up to point 9, and points 10 and 11 must stay empty
    // so that a free point always remains.
    ASSERT_EQ(points.size(), 12u);
    const std::vector<Character*> characters = Characters(room);
    for (size_t i = 0; i < 9; ++i) {
        // Character i goes to point i + 1, which fills points 1 to 9 and leaves point 0 for the
        // character at index 9.
        characters[i]->GetTransform().SetPosition(points[i + 1]->GetTransform().GetPosition());
    }
    Engine::Vector3 point0 = points[0]->GetTransform().GetPosition();
    characters[9]->GetTransform().SetPosition(point0 + Engine::Vector3{GetParam().Distance, 0.0f, 0.0f});
    // Flattened only after the tenth character has been placed, because the chosen positions are
    // compared at ground height.
    point0.y = 0.0f;
    int onPoint0 = 0;
    // The choice is random, so it is repeated. With three free points and even odds, missing point
    // 0 sixty times has a chance of (2/3)^60, far below one in a billion.
    for (int draw = 0; draw < 60; ++draw) {
        const Engine::Vector3 chosen = room.GetSpawnManager().GetFreeSpawnPoint();
        onPoint0 += Engine::Vector3::Distance(chosen, point0) < 0.01f ? 1 : 0;
        for (size_t i = 1; i <= 9; ++i) {
            EXPECT_GT(Engine::Vector3::Distance(chosen, points[i]->GetTransform().GetPosition()), 0.01f);
        }
    }
    EXPECT_EQ(onPoint0 > 0, GetParam().PointFree) << onPoint0 << " of 60 on point 0";
}

// 4.99 and 5.01 lie just on either side of the limit, and 5.0 shows that the limit itself still
// counts as taken.
INSTANTIATE_TEST_SUITE_P(Distances, FreeSpawnPointTest,
                         ::testing::Values(SpawnCase{"Inside", 4.99f, false}, SpawnCase{"ExactlyFive", 5.0f, false},
                                           SpawnCase{"Outside", 5.01f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Thirty characters on twelve points: once every point is taken they share.
TEST_F(RoomTest, MorePlayersThanSpawnPointsShareThePoints)
{
    OpenMenu();
    // Thirty characters on twelve points means at least eighteen must share.
    SetRoomSize<Development::Match::DeathmatchRoom>("Match/DeathmatchRoom", 30);
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Farm");
    EXPECT_EQ(room.Players().size(), 30u);
    for (const Character* character : Characters(room)) {
        const Engine::Vector3 at = character->GetTransform().GetPosition();
        const bool onAPoint = std::any_of(room.GetSpawnManager().GetSpawnPoints().begin(),
                                          room.GetSpawnManager().GetSpawnPoints().end(), [&](const auto& point) {
                                              Engine::Vector3 place = point->GetTransform().GetPosition();
                                              // Spawned characters stand at height 0, so the
                                              // point's own height is left out of the distance.
                                              place.y = 0.0f;
                                              // Half a metre allows for small shifts after
                                              // spawning without accepting a character that stands
                                              // between points.
                                              return Engine::Vector3::Distance(place, at) < 0.5f;
                                          });
        EXPECT_TRUE(onAPoint);
    }
    // Starting the match as well shows that characters sharing a point do not stop it from
    // running.
    StartMatch(room);
}

// A scene whose spawn points lost their tag still plays, everyone at its centre.
TEST_F(RoomTest, ASceneWithoutSpawnPointsStartsWithOneWarningNamingIt)
{
    OpenMenu();
    // Runs when a scene has been built, so the tags are gone before the room looks for its points.
    // It is added after the menu has loaded and therefore acts on the match scene.
    const Engine::ListenerToken untag = GetRuntime().SceneBuilt.Add([this](Engine::Scene&) {
        for (Engine::SceneObject* point : GetRuntime().FindObjectsWithTag("SpawnPoint")) {
            point->SetTag("Untagged");
        }
    });
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    // Removed as soon as the match is entered, so scenes built later keep their spawn points.
    GetRuntime().SceneBuilt.Remove(untag);
    StartMatch(room);
    EXPECT_EQ(room.Players().size(), 10u);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "Scene \"DM_Canyon\" has no spawn points"));
    // The scene's centre is the origin, so the length of the position vector is the distance from
    // it.
    EXPECT_LT(room.GetPlayer()->GetTransform().GetPosition().Magnitude(), 0.5f);
}

} // namespace
