// Score, the in-match level and the pickups through the running game: points
// for kills and gems, the level thresholds and the health they add, gems that
// come back, aid kits dropped by chance that heal and go away.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/match/AidKit.h"
#include "game/match/LevelRepository.h"
#include "game/match/PickupManager.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/match/ScoreGemPickup.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/shell/EventManager.h"
#include "tests/game/characters/CombatFixture.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using Development::RoomMode;
using Development::Events::EventManager;
using Development::Match::AidKit;
using Development::Match::LevelRepository;
using Development::Match::PickupManager;
using Development::Match::Room;
using Development::Match::Score;
using Development::Match::ScoreGemPickup;
using Development::Match::Repositories::PickupRepository;

// Checks the level table by direct calls, then scoring, levels, gems and aid kits inside a running
// Deathmatch. StartDeathmatch must come first in those tests, because the helpers dereference the
// PickupManager and Score they look up. Points come from killing damage, from gems or straight
// from AddScore, and LevelChanges records the level events one character causes. Anything timed is
// checked by stepping frames to just before and just after the expected moment, or by counting the
// time of the frames.
TEST(LevelRepositoryTest, EachLevelIsLeftAtTheSumOfItsSteps)
{
    // The steps are 250, 300, 350 and 400, each 50 more than the last, so level 3 is left at 250 +
    // 300 + 350 = 900. A negative level counts as level 0.
    const std::vector<std::pair<int, int>> table{{0, 0}, {1, 250}, {2, 550}, {3, 900}, {4, 1300}, {-3, 0}};
    for (const auto& [level, score] : table) {
        EXPECT_EQ(LevelRepository::GetExpToNewLevel(level), score) << "level " << level;
    }
    // The plain sum for a million levels would be about 25 trillion, far beyond an int, so the
    // result must stop at the limit instead of wrapping.
    EXPECT_EQ(LevelRepository::GetExpToNewLevel(1'000'000), 2147483647) << "held at the int limit";
}

class PickupTest : public Testing::MatchFixture {
public:
    // Runs the steps in the only order that works: IdleBots takes effect from the menu on, so it
    // sits between opening the menu and entering the match. With the bots holding their fire,
    // scores and health change only through what the test does.
    Room& StartDeathmatch(const char* scene = "DM_Canyon")
    {
        OpenMenu();
        IdleBots();
        Room& room = EnterMatch(RoomMode::Deathmatch, scene);
        StartMatch(room);
        return room;
    }
    // Dereferences the search result unchecked, so a PickupManager must already exist.
    static PickupManager& Pickups() { return *Engine::FindObjectOfType<PickupManager>(); }
    static Score& ScoreOf(const Character& character) { return *character.GetComponent<Score>(); }

    // Far from everyone and every pickup, so nobody picks anything up by chance.
    void MoveAway(Character& character, float slot) const
    {
        // Slots lie 3 units apart along x: slot 0 is at x = -15, slot 2 at x = -9.
        character.GetTransform().SetPosition({-15.0f + slot * 3.0f, 0.0f, -16.0f});
    }
};

// The level changes the hub hears for one character.
class LevelChanges {
public:
    // The listener captures this object's address, which is why copying is deleted and the
    // destructor unsubscribes. The character's scene object is captured once, here.
    explicit LevelChanges(const Testing::MatchFixture::Character& character)
        : token(EventManager::OnPlayerLevelChanged.Add(
              [this, object = character.GetSceneObject()](Engine::SceneObject* changed, int level) {
                  // The event is raised for whichever character changed level, so the others are
                  // filtered out.
                  if (changed == object) {
                      Levels.push_back(level);
                  }
              }))
    {
    }
    ~LevelChanges() { EventManager::OnPlayerLevelChanged.Remove(token); }
    LevelChanges(const LevelChanges&) = delete;
    LevelChanges& operator=(const LevelChanges&) = delete;

    // Declared before the token, so it is already constructed when the constructor registers the
    // listener that fills it.
    std::vector<int> Levels;

private:
    Engine::ListenerToken token;
};

TEST_F(PickupTest, KillsScoreForTheOwnerOfTheKillingSourceOnly)
{
    Room& room = StartDeathmatch();
    Character& player = *room.GetPlayer();
    LevelChanges levels(player);
    Testing::OwnedDamage shot(1000);
    shot.SetOwner(player.GetSceneObject());
    Bots(room)[0]->TakeDamage(shot);
    // One kill is worth 150, short of the 250 needed to leave level 1. The second makes 300, which
    // passes 250 but not 550, so exactly one change, to level 2, is heard.
    EXPECT_EQ(ScoreOf(player).CurrentScore(), 150);
    EXPECT_EQ(ScoreOf(player).CurrentLvl(), 1);
    Bots(room)[1]->TakeDamage(shot);
    EXPECT_EQ(ScoreOf(player).CurrentScore(), 300);
    EXPECT_EQ(levels.Levels, std::vector<int>{2});
    // Neither the zone nor a blow without an owner earns points, so the loop below expects the
    // player's 300 to stand and everyone else to have 0.
    Testing::ZoneTick zone(1000);
    Testing::FixedDamage nobodys(1000);
    Bots(room)[2]->TakeDamage(zone);
    Bots(room)[3]->TakeDamage(nobodys);
    for (const Character* character : Characters(room)) {
        EXPECT_EQ(ScoreOf(*character).CurrentScore(), character == &player ? 300 : 0);
    }
}

// 300 points at level 2 and a gem worth 700: 1000 passes 550 and 900 but not
// 1300, so level 4, with one raise for each level.
TEST_F(PickupTest, OneBigGainRaisesEveryLevelItCrossesInTurn)
{
    Room& room = StartDeathmatch();
    Score& score = ScoreOf(*room.GetPlayer());
    score.AddScore(300);
    ASSERT_EQ(score.CurrentLvl(), 2);
    // Created after the first 300 points, so the rise to level 2 is not in its list.
    LevelChanges levels(*room.GetPlayer());
    score.AddScore(700);
    EXPECT_EQ(score.CurrentScore(), 1000);
    EXPECT_EQ(levels.Levels, (std::vector<int>{3, 4}));
}

// Levels 2 to 10 add 10 health each; 11 and 12 add nothing.
TEST_F(PickupTest, LevelsUpToTheLimitGrowTheCharactersHealth)
{
    Room& room = StartDeathmatch();
    Character& player = *room.GetPlayer();
    // Health below the maximum shows that each raise adds to both values: nine raises of 10 turn
    // 60 into 150 and a maximum of 100 into 190.
    player.SetHealth(60);
    // Level 11 is left at 5500 points, so this single gain lands exactly on the threshold and
    // reaches level 12.
    ScoreOf(player).AddScore(LevelRepository::GetExpToNewLevel(11));
    EXPECT_EQ(ScoreOf(player).CurrentLvl(), 12);
    EXPECT_EQ(player.GetMaxHealth(), 190);
    EXPECT_EQ(player.GetHealth(), 150);
}

TEST_F(PickupTest, AGemGivesItsPointsHidesAndComesBackAfterWholeSeconds)
{
    Room& room = StartDeathmatch();
    ASSERT_FALSE(Pickups().ScoreGems().empty()) << "every gem place of the arena holds a gem";
    // The reference is taken now because the gem drops out of ScoreGems while it is hidden, so
    // front() could later be another gem.
    ScoreGemPickup& gem = *Pickups().ScoreGems().front().Get();
    const size_t gems = Pickups().ScoreGems().size();
    Character& player = *room.GetPlayer();
    int picked = 0;
    int back = 0;
    const Engine::ListenerToken pickedToken = EventManager::ScoreGemPickedUp.Add([&](ScoreGemPickup* which, Score* by) {
        EXPECT_EQ(which, &gem);
        EXPECT_EQ(by, &ScoreOf(player));
        ++picked;
    });
    const Engine::ListenerToken backToken = EventManager::ScoreGemSpawned.Add([&](ScoreGemPickup*) { ++back; });
    // Several rounds sample the waiting time more than once and show that the points add up.
    for (int round = 1; round <= 4; ++round) {
        player.GetTransform().SetPosition(gem.GetTransform().GetPosition());
        ASSERT_TRUE(StepUntil([&] { return !gem.IsActive(); }, 0.5f)) << "round " << round;
        EXPECT_EQ(picked, round);
        EXPECT_EQ(ScoreOf(player).CurrentScore(), round * PickupRepository::Instance()->ExpForGem());
        EXPECT_EQ(Pickups().ScoreGems().size(), gems - 1);
        // The player has to leave the spot, or the returning gem would be taken again at once and
        // upset the counts.
        MoveAway(player, 0.0f);
        float absent = 0.0f;
        // The 25 second cap ends the loop when the gem never returns, and the check against 19
        // then fails.
        while (!gem.IsActive() && absent < 25.0f) {
            Step();
            absent += FrameDelta;
        }
        // The time is summed frame by frame and can miss the whole second by a little: 12.03
        // rounds to 12 and is off by 0.03. Three frames are allowed for that.
        const float whole = std::round(absent);
        EXPECT_GE(whole, 10.0f);
        EXPECT_LE(whole, 19.0f) << "the upper bound is excluded";
        EXPECT_LT(std::fabs(absent - whole), 3.0f * FrameDelta) << "a whole number of seconds: " << absent;
        EXPECT_EQ(back, round);
        EXPECT_EQ(Pickups().ScoreGems().size(), gems);
    }
    // Both listeners refer to locals of this test, so they are removed before it returns.
    EventManager::ScoreGemPickedUp.Remove(pickedToken);
    EventManager::ScoreGemSpawned.Remove(backToken);
}

// Chance is written to the remote config, and Drops is how many kits three deaths must then leave.
struct DropCase {
    const char* Name;
    double Chance;
    int Drops;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const DropCase& value, std::ostream* out)
{
    *out << value.Name;
}

class AidKitDropTest : public PickupTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(AidKitDropTest, DeathsDropAidKitsByChance)
{
    // Set before the menu opens, so the chance is in place before the match's pickups come into
    // being.
    Platform().RemoteConfig().Set(PickupRepository::AidKitDropChanceKey, GetParam().Chance);
    Room& room = StartDeathmatch();
    Testing::FixedDamage blow(1000);
    for (int i = 0; i < 3; ++i) {
        Bots(room)[static_cast<size_t>(i)]->TakeDamage(blow);
    }
    EXPECT_EQ(static_cast<int>(Pickups().AidKits().size()), GetParam().Drops);
    for (const auto& kit : Pickups().AidKits()) {
        EXPECT_NEAR(kit->GetTransform().GetPosition().y, PickupManager::DropHeight, 0.01f);
    }
}

// Chances of 1 and 0 make the count certain whatever the random draws: three deaths give three
// kits or none.
INSTANTIATE_TEST_SUITE_P(Chances, AidKitDropTest,
                         ::testing::Values(DropCase{"Always", 1.0, 3}, DropCase{"Never", 0.0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PickupTest, AnAidKitHealsUpToTheMaximumAndIsGoneTwoSecondsLater)
{
    Room& room = StartDeathmatch();
    Character& player = *room.GetPlayer();
    // Close enough to the maximum that the kit must fill the health up, and the equality below
    // fails if it heals past it.
    player.SetHealth(90);
    int picked = 0;
    const Engine::ListenerToken token = EventManager::AidKitPickedUp.Add([&](AidKit*, Character* by) {
        EXPECT_EQ(by, &player);
        ++picked;
    });
    // A Ref reads as empty once its object is destroyed, which lets the checks below ask whether
    // the kit still exists.
    const Engine::Ref<AidKit> kit = Pickups().SpawnAidKit(player.GetTransform().GetPosition());
    ASSERT_TRUE(StepUntil([&] { return picked == 1; }, 0.5f));
    EventManager::AidKitPickedUp.Remove(token);
    EXPECT_EQ(player.GetHealth(), player.GetMaxHealth());
    EXPECT_FALSE(kit->IsActive());
    // The kit is hidden at once but lives on: it is still there after 1.9 seconds and gone by 2.1.
    StepSeconds(1.9f);
    EXPECT_TRUE(kit);
    StepSeconds(0.2f);
    EXPECT_FALSE(kit) << "destroyed two seconds after it was taken";
    EXPECT_EQ(Pickups().AidKits().size(), 1u) << "the list keeps the entry, which reads as gone";
}

TEST_F(PickupTest, AnAidKitNobodyTakesGoesAwayWithinItsLifetime)
{
    Room& room = StartDeathmatch();
    MoveAway(*room.GetPlayer(), 0.0f);
    const Engine::Ref<AidKit> kit = Pickups().SpawnAidKit({12.0f, 0.2f, 12.0f});
    // Both limits are copied while the kit exists, since it may be destroyed during the first
    // wait's successor.
    const float from = kit->DestroyTimeFrom;
    const float to = kit->DestroyTimeTo;
    // The first wait ends 0.1 seconds before the shortest lifetime. The second brings the total to
    // 0.1 past the longest, so whatever lifetime was drawn falls between the two checks.
    StepSeconds(from - 0.1f);
    EXPECT_TRUE(kit);
    StepSeconds(to - from + 0.2f);
    EXPECT_FALSE(kit);
}

} // namespace
