/*
 * Checks how daily quests turn game events into progress. A test builds a quest with a target,
 * calls Start so that it begins to listen, raises events directly or through the fixture's
 * helpers, and reads CurrentValue straight afterwards. The run is the exception: it is measured as
 * frames are stepped, so that test has to call Step between moves. The fixture counts completion
 * events, which tells a quest that reached its target once from one that announces it again. The
 * last test raises no events and checks the texts quests build about themselves.
 */
#include "tests/game/daily/QuestFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/daily/CollectCoinsQuest.h"
#include "game/daily/CollectGemsQuest.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/ReachLevelQuest.h"
#include "game/daily/RunDistanceQuest.h"
#include "game/daily/ShotQuest.h"
#include "game/daily/UpdateCaller.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

using Development::QuestTimeType;
using Development::RoomMode;
using Development::Characters::Character;
using Development::DailyQuests::CollectCoinsQuest;
using Development::DailyQuests::CollectGemsQuest;
using Development::DailyQuests::DailyQuest;
using Development::DailyQuests::MakeFragsQuest;
using Development::DailyQuests::PlayMatchQuest;
using Development::DailyQuests::ReachLevelQuest;
using Development::DailyQuests::RunDistanceQuest;
using Development::DailyQuests::ShotQuest;
using Development::Events::EventManager;

namespace {

using Testing::QuestReward;

class DailyQuestTest : public Testing::QuestFixture {
public:
    DailyQuestTest()
    {
        // The event is static and outlives the test, while the listener captures this, so the
        // token is kept for the destructor to remove it. Without that, a later test's completion
        // would write into a destroyed fixture.
        completed = EventManager::OnDailyQuestCompleted.Add([this](DailyQuest*) { ++completions; });
    }
    ~DailyQuestTest() override { EventManager::OnDailyQuestCompleted.Remove(completed); }

    // Completions raised by whichever quest during the test, not by one particular quest.
    int completions = 0;

private:
    Engine::ListenerToken completed;
};

} // namespace

// The first argument of Kill is the victim, the second the owner of the source. Four deaths are
// raised before Complete and one counts: the bot killed by the player. The player's own death and
// the two deaths without an owner add nothing.
TEST_F(DailyQuestTest, KillsCountOnlyWhenThePlayerOwnsTheKillingSource)
{
    MakeFragsQuest quest("MakeFrags", "Make kills", 50.0f, QuestTimeType::Generally, QuestReward);
    quest.Start();
    Character& player = MakeCharacter(true, "Player");
    Character& bot = MakeCharacter(false, "Bot");
    Kill(bot, &player);
    Kill(player, &bot);
    Kill(bot, nullptr); // the zone, or a source without an owner
    EventManager::OnCharacterDead.Raise(&bot, nullptr);
    EXPECT_EQ(quest.CurrentValue, 1.0f);
    // Complete also puts the value back to 0, so a quest that still listened would show 1 after
    // the next kill.
    quest.Complete(); // retired: counts nothing more
    Kill(bot, &player);
    EXPECT_EQ(quest.CurrentValue, 0.0f);
}

// With QuestTimeType::Game, unfinished progress is dropped at the end of a match, while a target
// that was reached survives it. Both ways out of a match are used: the finished event and leaving
// the room.
TEST_F(DailyQuestTest, AMatchQuestMustBeReachedWithinOneMatch)
{
    MakeFragsQuest quest("MakeFrags", "Make kills in a match", 8.0f, QuestTimeType::Game, QuestReward);
    quest.Start();
    Character& player = MakeCharacter(true, "Player");
    Character& bot = MakeCharacter(false, "Bot");
    Development::Match::Room* room = StartedRoom(RoomMode::Deathmatch, 7, 1, 60.0f);
    for (int i = 0; i < 7; ++i) {
        Kill(bot, &player);
    }
    EventManager::OnMatchFinished.Raise(room, &player);
    EXPECT_EQ(quest.CurrentValue, 0.0f); // 7 of 8 when the match ended: back to 0
    // Nine kills against a target of 8: the value stops at 8, and the ninth kill must not raise a
    // second completion.
    for (int i = 0; i < 9; ++i) {
        Kill(bot, &player);
    }
    LeaveMatch(room);
    EXPECT_EQ(quest.CurrentValue, 8.0f); // reached, so it stays
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_EQ(completions, 1);
}

TEST_F(DailyQuestTest, ProgressStopsAtTheTargetAndCountsOnlyOnline)
{
    CollectCoinsQuest quest("CollectCoins", "Earn coins", 4000.0f, QuestTimeType::Generally, QuestReward);
    quest.Start();
    // The same match is played twice, first without a network and then with one, so the difference
    // between 0 and 1800 comes from reachability alone.
    Platform().Reachability().Set(Engine::NetworkReachability::None);
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 10, 40, 300.0f));
    EXPECT_EQ(quest.CurrentValue, 0.0f);
    Platform().Reachability().Set(Engine::NetworkReachability::LocalNetwork);
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 10, 40, 300.0f)); // pays 300 + 30 x 5 x 10 = 1800
    EXPECT_EQ(quest.CurrentValue, 1800.0f);
    // After 1800 there are 2200 coins to go. The two royale payouts together cover that, and
    // whatever they pay beyond it is cut off at 4000.
    LeaveMatch(StartedRoom(RoomMode::BattleRoyale, 10, 40, 300.0f));
    LeaveMatch(StartedRoom(RoomMode::BattleRoyale, 10, 40, 300.0f));
    EXPECT_EQ(quest.CurrentValue, 4000.0f);
    EXPECT_EQ(completions, 1);
    // A match after the target was reached still pays coins, but the completion count has to stay
    // at 1.
    LeaveMatch(StartedRoom(RoomMode::BattleRoyale, 10, 40, 300.0f));
    EXPECT_EQ(completions, 1);
}

// Distance is summed between positions seen on successive frames, and a spawn of the player sets a
// new starting point. Without that restart, the move from one place to the next spawn point would
// count as running.
TEST_F(DailyQuestTest, TheRunIsMeasuredEveryFrameWithoutTheJumpOfARespawn)
{
    StartGame();
    RunDistanceQuest quest("RunDistance", "Run meters", 2000.0f, QuestTimeType::Generally, QuestReward);
    quest.Start();
    Character& player = MakeCharacter(true, "Player");
    Engine::Transform& transform = player.GetSceneObject()->GetTransform();
    // The position is set before the spawn event, so the way from the origin to x = 10 is not part
    // of the run.
    transform.SetPosition({10.0f, 0.0f, 0.0f});
    EventManager::OnCharacterSpawned.Raise(&player);
    Step();
    // 3 along x and 4 along z make a straight line of 5 meters.
    transform.SetPosition({13.0f, 0.0f, 4.0f});
    Step();
    EXPECT_FLOAT_EQ(quest.CurrentValue, 5.0f);
    transform.SetPosition({-40.0f, 0.0f, 0.0f}); // respawned far away
    EventManager::OnCharacterSpawned.Raise(&player);
    Step();
    // Only the 12.34 meters after the respawn are added: 5 + 12.34 = 17.34. The jump from x = 13
    // to x = -40 would have added more than 50.
    transform.SetPosition({-40.0f, 0.0f, 12.34f});
    Step();
    EXPECT_FLOAT_EQ(quest.CurrentValue, 17.34f);
    Character& bot = MakeCharacter(false, "Bot");
    EventManager::OnCharacterSpawned.Raise(&bot); // a bot's spawn is not followed
    // If the quest had switched to the bot or added it, this move would show up in the value.
    bot.GetSceneObject()->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(quest.CurrentValue, 17.34f);
    // The count is compared with itself minus one rather than with 0, so other users of
    // UpdateCaller do not disturb the check.
    const int callbacks = Development::DailyQuests::UpdateCaller::CallbackCount();
    quest.Complete();
    EXPECT_EQ(Development::DailyQuests::UpdateCaller::CallbackCount(), callbacks - 1);
}

// The quest listens to the weapon itself, so it has to move its listener each time the player's
// weapon changes. Two shots from the first gun and one from the second give 3; the bot's shot and
// the one from the dropped gun are left out.
TEST_F(DailyQuestTest, ShotsCountFromWhicheverWeaponThePlayerHoldsNow)
{
    ShotQuest quest("ShotTask", "Make shots from different weapons", 300.0f, QuestTimeType::Generally, QuestReward);
    quest.Start();
    Character& player = MakeCharacter(true, "Player");
    Character& bot = MakeCharacter(false, "Bot");
    auto& first = GetRuntime().CreateObject("Gun").AddComponent<Development::Weapons::Weapon>();
    auto& second = GetRuntime().CreateObject("Gun 2").AddComponent<Development::Weapons::Weapon>();
    auto& botGun = GetRuntime().CreateObject("Bot gun").AddComponent<Development::Weapons::Weapon>();
    // The arguments are the holder, the new weapon and the one it replaces, which is null for a
    // first weapon.
    EventManager::OnWeaponSet.Raise(&player, &first, nullptr);
    EventManager::OnWeaponSet.Raise(&bot, &botGun, nullptr);
    first.OnShoot.Raise(&first);
    first.OnShoot.Raise(&first);
    botGun.OnShoot.Raise(&botGun);
    EventManager::OnWeaponSet.Raise(&player, &second, &first);
    first.OnShoot.Raise(&first); // dropped: no longer counted
    second.OnShoot.Raise(&second);
    EXPECT_EQ(quest.CurrentValue, 3.0f);
    // The second gun is destroyed while the quest still watches it, so Complete must cope with a
    // weapon that no longer exists.
    GetRuntime().Destroy(*second.GetSceneObject());
    Step();
    quest.Complete(); // the watched weapon is gone; retiring still works
    // The listener on the first gun was taken off when the player switched, not merely ignored.
    EXPECT_EQ(first.OnShoot.ListenerCount(), 0);
}

TEST_F(DailyQuestTest, GemsMatchesAndLevelsCountForThePlayer)
{
    Development::Profile::PlayerProfile& profile = StartProfile();
    Character& player = MakeCharacter(true, "Player");
    Character& bot = MakeCharacter(false, "Bot");
    CollectGemsQuest gems("CollectGems", "Collect gems in match", 20.0f, QuestTimeType::Generally, QuestReward);
    PlayMatchQuest anyMatch("PlayMatches", "Play matches", 10.0f, RoomMode::Any, QuestTimeType::Generally, QuestReward);
    PlayMatchQuest royale("PlayMatches", "Play matches in BR mode", 8.0f, RoomMode::BattleRoyale,
                          QuestTimeType::Generally, QuestReward);
    // The level quest takes its progress from the level itself rather than adding up gains, so the
    // profile needs a level before the quest starts.
    profile.SetPlayerExp(100); // level 2
    ReachLevelQuest level("ReachLevel", "Reach Level", 5.0f, QuestTimeType::Generally, QuestReward);
    level.CurrentValue = 2.0f;
    // The element type is spelled out because the four pointers have different types, from which
    // no common list type could be deduced.
    for (DailyQuest* quest : std::initializer_list<DailyQuest*>{&gems, &anyMatch, &royale, &level}) {
        quest->Start();
    }
    EventManager::ScoreGemPickedUp.Raise(nullptr, MakeScore(&player));
    EventManager::ScoreGemPickedUp.Raise(nullptr, MakeScore(&bot));
    EventManager::ScoreGemPickedUp.Raise(nullptr, MakeScore(nullptr));
    // The Deathmatch counts for the quest that takes any mode, the BattleRoyale for both, which
    // gives 2 and 1.
    StartMatch(StartedRoom(RoomMode::Deathmatch, 0, 1, 0.0f));
    StartMatch(StartedRoom(RoomMode::BattleRoyale, 0, 1, 0.0f));
    profile.SetPlayerExp(600); // level 4
    EXPECT_EQ(gems.CurrentValue, 1.0f);
    EXPECT_EQ(anyMatch.CurrentValue, 2.0f);
    EXPECT_EQ(royale.CurrentValue, 1.0f);
    EXPECT_EQ(level.CurrentValue, 4.0f); // shows 4/5
    // Level 6 is past the target of 5, so the value is cut to 5. This is the single completion, as
    // the other quests stand at 1 of 20, 2 of 10 and 1 of 8.
    profile.SetPlayerExp(1500);          // level 6
    EXPECT_EQ(level.CurrentValue, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(DailyQuestTest, EachQuestDescribesItselfWithItsTarget)
{
    // Most of the quests are given an empty description, yet a full text is expected:
    // GetDescription builds it from the target and, where it matters, the time type or room mode.
    // A fractional target such as 12.5 keeps its decimal, a whole one shows none.
    const std::pair<std::shared_ptr<DailyQuest>, const char*> cases[] = {
        {std::make_shared<RunDistanceQuest>("RunDistance", "Run meters", 2000.0f, QuestTimeType::Generally,
                                            QuestReward),
         "Run 2000 meters"},
        {std::make_shared<MakeFragsQuest>("MakeFrags", "", 8.0f, QuestTimeType::Game, QuestReward),
         "Make 8 kills in a match"},
        {std::make_shared<MakeFragsQuest>("MakeFrags", "", 50.0f, QuestTimeType::Generally, QuestReward),
         "Make 50 kills"},
        {std::make_shared<ShotQuest>("ShotTask", "", 300.0f, QuestTimeType::Generally, QuestReward),
         "Take 300 shots from different weapons"},
        {std::make_shared<CollectGemsQuest>("CollectGems", "", 20.0f, QuestTimeType::Generally, QuestReward),
         "Collect 20 gems"},
        {std::make_shared<CollectCoinsQuest>("CollectCoins", "", 4000.0f, QuestTimeType::Generally, QuestReward),
         "Earn 4000 coins"},
        {std::make_shared<ReachLevelQuest>("ReachLevel", "", 5.0f, QuestTimeType::Generally, QuestReward),
         "Reach 5 Level"},
        {std::make_shared<PlayMatchQuest>("PlayMatches", "", 10.0f, RoomMode::Any, QuestTimeType::Generally,
                                          QuestReward),
         "Play 10 matches"},
        {std::make_shared<PlayMatchQuest>("PlayMatches", "", 8.0f, RoomMode::Deathmatch, QuestTimeType::Generally,
                                          QuestReward),
         "Play 8 matches in DM mode"},
        {std::make_shared<PlayMatchQuest>("PlayMatches", "", 12.5f, RoomMode::BattleRoyale, QuestTimeType::Generally,
                                          QuestReward),
         "Play 12.5 matches in BR mode"},
    };
    for (const auto& [quest, text] : cases) {
        EXPECT_EQ(quest->GetDescription(), text);
    }
    RunDistanceQuest run("RunDistance", "Run meters", 2000.0f, QuestTimeType::Generally, QuestReward);
    // Progress is rounded to one decimal and a trailing zero is dropped: 1999.96 becomes 2000.0
    // and shows as 2000, although the target is not reached yet. 0.25 lies exactly between two
    // results and goes to 0.2.
    const std::pair<float, const char*> progress[] = {
        {0.0f, "0/2000"}, {12.34f, "12.3/2000"}, {0.25f, "0.2/2000"}, {1999.96f, "2000/2000"}};
    for (const auto& [value, text] : progress) {
        run.CurrentValue = value;
        EXPECT_EQ(run.ProgressText(), text) << value;
    }
    // 7 is a value without a mode text, and the quest has to throw instead of returning a
    // half-built description.
    PlayMatchQuest odd("PlayMatches", "", 1.0f, static_cast<RoomMode>(7), QuestTimeType::Generally, QuestReward);
    EXPECT_THROW(odd.GetDescription(), std::out_of_range);
}
