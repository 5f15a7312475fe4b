// A match from the menu pays the player, counts the quests and reports itself,
// as a played match does.
#include "tests/game/match/MatchFixture.h"

#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/daily/CollectCoinsQuest.h"
#include "game/daily/DailyQuestManager.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/XmlCallbackSerializer.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/profile/MatchReward.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/RewardManager.h"
#include "game/tuning/Rounding.h"
#include "tests/game/characters/CombatFixture.h"

namespace {

using Development::QuestTimeType;
using Development::RoomMode;
using Development::DailyQuests::DailyQuestList;
using Development::DailyQuests::DailyQuestManager;
using Development::DailyQuests::XmlCallbackSerializer;
using Development::Profile::MatchReward;
using Development::Profile::PlayerProfile;
using Development::Profile::RewardAmount;
using Development::Profile::RewardManager;

constexpr Development::DailyQuests::DailyQuestReward Reward{false, 40, 150};

// Plays matches entered from the menu and checks what they leave in the profile, the store, the
// quests and the recorded analytics. The order of the set-up matters: quests are stored before the
// menu opens, and the analytics are cleared before the room is entered, so that a lookup by name
// finds this match's events.
class MatchEconomyTest : public Testing::MatchFixture {
public:
    // Today's quests as an earlier start left them: kills, matches played, coins earned.
    void StoreQuests()
    {
        // The order is part of the test: the quests are read back by index, 0 for kills, 1 for
        // matches and 2 for coins.
        DailyQuestList quests{
            std::make_shared<Development::DailyQuests::MakeFragsQuest>("MakeFrags", "Make kills", 50.0f,
                                                                       QuestTimeType::Generally, Reward),
            std::make_shared<Development::DailyQuests::PlayMatchQuest>(
                "PlayMatches", "Play matches in DM mode", 8.0f, RoomMode::Deathmatch, QuestTimeType::Generally, Reward),
            std::make_shared<Development::DailyQuests::CollectCoinsQuest>("CollectCoins", "Earn coins", 4000.0f,
                                                                          QuestTimeType::Generally, Reward)};
        for (const auto& quest : quests) {
            // The start time comes from the test platform's clock, not the system's, so the quests
            // belong to the day the game under test sees.
            quest->StartTime = Platform().Clock().Now();
        }
        XmlCallbackSerializer::Save(QuestFile(), quests);
    }
    std::filesystem::path QuestFile() const
    {
        // Platform() cannot be called on a const fixture, so constness is cast away here; the call
        // just reads the data path.
        return const_cast<MatchEconomyTest*>(this)->Platform().DataPath() / "CurrentDailyQuests.xml";
    }
    std::vector<std::string> EventNames()
    {
        std::vector<std::string> names;
        for (const Engine::AnalyticsEvent& event : Platform().Analytics().Events()) {
            names.push_back(event.Name);
        }
        return names;
    }
    // Returns the first event with this name, or null when none was recorded, so callers assert on
    // the pointer before reading it. It points into the recorder's own list and should be used
    // before more events are added or the list is cleared.
    const Engine::AnalyticsEvent* Event(const std::string& name)
    {
        for (const Engine::AnalyticsEvent& event : Platform().Analytics().Events()) {
            if (event.Name == name) {
                return &event;
            }
        }
        return nullptr;
    }
    // A missing parameter gives "(none)" instead of failing, which lets a test assert that a
    // parameter is absent.
    static std::string Value(const Engine::AnalyticsEvent& event, const std::string& parameter)
    {
        for (const auto& [name, value] : event.Parameters) {
            if (name == parameter) {
                return value;
            }
        }
        return "(none)";
    }
    static PlayerProfile& Profile() { return *PlayerProfile::Instance(); }
    // Kills `count` bots with a source the player owns.
    void KillBots(Room& room, int count)
    {
        // One hit of 1000 is meant to kill a bot outright. The owner has to be set before the
        // first hit, because it is what credits the kill to the player.
        Testing::OwnedDamage shot(1000);
        shot.SetOwner(room.GetPlayer()->GetSceneObject());
        std::vector<Character*> bots = Bots(room);
        // The bots are taken from the front of the list without a bounds check, so count must not
        // exceed the number of bots in the room.
        for (int i = 0; i < count; ++i) {
            bots[static_cast<size_t>(i)]->TakeDamage(shot);
        }
    }
};

} // namespace

TEST_F(MatchEconomyTest, ALeftDeathmatchPaysItsRewardCountsTheQuestsAndReportsItself)
{
    StoreQuests();
    OpenMenu();
    IdleBots(); // the player, standing still, lives to leave
    Platform().Analytics().Clear();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    Character& player = *room.GetPlayer();
    KillBots(room, 3);
    StepSeconds(20.0f);
    // Level and lifetime are read while the match still runs, and the lifetime is rounded half to
    // even as the payment does, so the expected reward is built from the same inputs.
    const int level = player.GetComponent<Development::Match::Score>()->CurrentLvl();
    const RewardAmount expected{
        MatchReward::CountCoinsReward(3, level, Development::Tuning::RoundHalfToEven(player.Lifetime)),
        MatchReward::CountExpReward(3, level)};
    // Three kills at level bonus 0 bring 90 coins, so anything above that shows that the seconds
    // survived are paid as well.
    ASSERT_GT(expected.Coins, 90);

    room.LeaveMatch();
    Step(); // the quests are saved the frame after

    EXPECT_EQ(RewardManager::Instance()->LastReward(), expected);
    // A new profile holds 500 soft coins and no experience, which is why the coins are compared
    // with a sum and the experience with the bare reward.
    EXPECT_EQ(Profile().SoftCoins(), 500 + expected.Coins);
    EXPECT_EQ(Profile().PlayerExp(), expected.Exp);
    EXPECT_EQ(Platform().Store().GetInt("SoftCoins"), 500 + expected.Coins);
    const DailyQuestList& quests = DailyQuestManager::Instance()->CurrentDailyQuests();
    EXPECT_EQ(quests[0]->CurrentValue, 3.0f);
    EXPECT_EQ(quests[1]->CurrentValue, 1.0f);
    EXPECT_EQ(quests[2]->CurrentValue, static_cast<float>(expected.Coins));
    // The file is loaded afresh to show that the progress was written out and is not just held by
    // the manager. Without the extra frame after leaving, it could still hold the old values.
    EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile())[2]->CurrentValue, static_cast<float>(expected.Coins));

    const std::vector<std::string> names = EventNames();
    ASSERT_NE(Event("player_battle_start"), nullptr);
    EXPECT_EQ(Value(*Event("player_battle_start"), "game_mode"), "Deathmatch");
    EXPECT_EQ(Value(*Event("player_battle_start"), "weapon"), "Big Boy");
    EXPECT_EQ(Value(*Event("player_battle_start"), "skin"), "Bob");
    const Engine::AnalyticsEvent* finish = Event("player_battle_finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(Value(*finish, "kills"), "3");
    EXPECT_EQ(Value(*finish, "reward_soft"), std::to_string(expected.Coins));
    EXPECT_EQ(Value(*finish, "result"), "normal");
    // A deathmatch has no placing, so its finish event carries no place parameter at all.
    EXPECT_EQ(Value(*finish, "place"), "(none)");
    EXPECT_EQ(Value(*finish, "ingame_level"), std::to_string(level));
    const Engine::AnalyticsEvent* reward = Event("soft_currency");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Value(*reward, "value"), std::to_string(expected.Coins));
    // The finish is reported before the payment.
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name); };
    // The iterators compare as positions in the list of names. A missing name would give the end
    // and pass as the later one, so the events are first asserted to exist.
    EXPECT_LT(at("player_battle_start"), at("player_battle_finish"));
    EXPECT_LT(at("player_battle_finish"), at("soft_currency"));
}

TEST_F(MatchEconomyTest, LeavingDuringTheCountdownPaysNothingAndReportsALeave)
{
    OpenMenu();
    Platform().Analytics().Clear();
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    // StartMatch is not called here, so the room is still counting down when the player leaves it.
    ASSERT_FALSE(room.MatchStarted());
    room.LeaveMatch();
    EXPECT_EQ(RewardManager::Instance()->LastReward(), RewardAmount{});
    EXPECT_EQ(Profile().SoftCoins(), 500);
    const Engine::AnalyticsEvent* finish = Event("player_battle_finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(Value(*finish, "result"), "leave");
    EXPECT_EQ(Value(*finish, "reward_soft"), "0");
    // Nobody has died during the countdown, so the reported place is simply the number of
    // characters alive.
    EXPECT_EQ(Value(*finish, "place"), std::to_string(room.AliveCount()));
    // A reward of zero produces no payment event, though the finish event is still sent.
    EXPECT_EQ(Event("soft_currency"), nullptr);
}

// Nobody moves: the zone ends the match. The player's place in the report is
// the one the match gives, also when the player died before the end.
TEST_F(MatchEconomyTest, ABattleRoyaleEndedByTheZoneReportsThePlayersOwnPlace)
{
    // The shorter zone is set up before the match is entered, so that the match can end within the
    // limit given to StepUntil below.
    UseQuickZone(2);
    OpenMenu();
    IdleBots();
    Platform().Analytics().Clear();
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    StartMatch(room);
    ASSERT_TRUE(StepUntil([&] { return room.IsMatchFinished(); }, 120.0f));
    ASSERT_TRUE(LeaveThroughTheScreens(room)) << "the finished match is left";
    const Engine::AnalyticsEvent* finish = Event("player_battle_finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(Value(*finish, "place"), std::to_string(room.PlayerPlace()));
    EXPECT_EQ(Value(*finish, "result"), "normal");
    const Character& player = *room.GetPlayer();
    // The player has no kills, so the kill part of the reward is zero and the rounded lifetime is
    // the whole payment.
    EXPECT_EQ(Profile().SoftCoins(), 500 + Development::Tuning::RoundHalfToEven(player.Lifetime));
}
