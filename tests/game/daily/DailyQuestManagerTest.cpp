/*
 * Plays the daily quest manager through whole game sessions on a clock and a store that the tests
 * control. A test prepares the quest file, the store or the time, and StartGame then either takes
 * over the stored set or draws a new one. The outcome is read from the current quests, the saved
 * file, the log and the number of update events. What StartGame reads must be written before it is
 * called, and tests that go through several cases end each one with StopGame.
 */
#include "tests/game/daily/QuestFixture.h"

#include "engine/core/EnumNames.h"
#include "engine/platform/Services.h"
#include "engine/platform/XmlDateTime.h"
#include "game/characters/Character.h"
#include "game/daily/CollectCoinsQuest.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/ReachLevelQuest.h"
#include "game/daily/XmlCallbackSerializer.h"
#include "game/shell/EventManager.h"

#include <fstream>
#include <set>
#include <sstream>

using Development::DailyQuestType;
using Development::QuestTimeType;
using Development::RoomMode;
using Development::DailyQuests::DailyQuest;
using Development::DailyQuests::DailyQuestList;
using Development::DailyQuests::DailyQuestManager;
using Development::DailyQuests::MakeFragsQuest;
using Development::DailyQuests::PlayMatchQuest;
using Development::DailyQuests::XmlCallbackSerializer;
using Development::Events::EventManager;
using Engine::DateTime;

namespace {

using Testing::QuestReward;

// Counts the update events in a member that tests compare with the draws they expect. A set taken
// over from the file raises no event, so zero means the stored quests were kept.
class DailyQuestManagerTest : public Testing::QuestFixture {
public:
    DailyQuestManagerTest()
    {
        // Registered before any test calls StartGame, so a draw made during the start is counted
        // too.
        updated = EventManager::OnDailyQuestsUpdated.Add([this](const DailyQuestList&) { ++draws; });
    }
    // The event outlives the fixture while the listener holds its address, so a listener left
    // behind would write into a destroyed object.
    ~DailyQuestManagerTest() override { EventManager::OnDailyQuestsUpdated.Remove(updated); }

    // A set of three drawn at `start`: kills in a match, matches played, coins earned.
    DailyQuestList SetOfThree(const DateTime& start)
    {
        // The order matters: tests reach the kills quest as 0, the matches quest as 1 and the
        // coins quest as 2, and the date of the first decides whether a stored set is kept.
        DailyQuestList quests{std::make_shared<MakeFragsQuest>("MakeFrags", "Make kills in a match", 8.0f,
                                                               QuestTimeType::Game, QuestReward),
                              std::make_shared<PlayMatchQuest>("PlayMatches", "Play matches", 10.0f, RoomMode::Any,
                                                               QuestTimeType::Generally, QuestReward),
                              std::make_shared<Development::DailyQuests::CollectCoinsQuest>(
                                  "CollectCoins", "Earn coins", 4000.0f, QuestTimeType::Generally, QuestReward)};
        for (const auto& quest : quests) {
            quest->StartTime = start;
        }
        return quests;
    }
    // Looks only at the start of each name, whatever follows the prefix. The folder of the quest
    // file must exist, or the iterator throws.
    int AsideFiles() const
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(QuestFile().parent_path())) {
            count += entry.path().filename().string().starts_with("CurrentDailyQuests.xml.corrupt-") ? 1 : 0;
        }
        return count;
    }
    // The date has to agree with the day of the test clock, or a set dated with it would be
    // redrawn at the start.
    DateTime Today(int hour, int minute = 0, int second = 0) const
    {
        return DateTime::FromParts(2026, 1, 5, hour, minute, second);
    }

    // Counts since the test began; tests that start the game several times set it back to 0 before
    // each start.
    int draws = 0;

private:
    Engine::ListenerToken updated;
};

// `text` with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, since an empty text matches everywhere and the loop would
    // never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Duplicates collapse in the set, so a size equal to that of the list proves that no two quests
// share a type.
std::set<DailyQuestType> TypesOf(const DailyQuestList& quests)
{
    std::set<DailyQuestType> types;
    for (const auto& quest : quests) {
        types.insert(quest->GetDailyQuestType());
    }
    return types;
}

} // namespace

TEST_F(DailyQuestManagerTest, TheCatalogueDependsOnTheLevelAtStart)
{
    // The level quest is gone by 600 experience, which takes 9 entries to 8, and the Battle Royale
    // quest has joined by 1000, which makes 9 again. The count alone cannot tell the first row
    // from the last, hence the two flags.
    const std::tuple<int, size_t, bool, bool> cases[] = {
        // experience, entries, the Battle Royale matches quest, the level quest
        {0, 9, false, true},
        {300, 9, false, true},
        {600, 8, false, false},
        {1000, 9, true, false}};
    for (const auto& [exp, entries, royale, level] : cases) {
        // The catalogue is built from the experience found at the start, so the value must be
        // stored first.
        Platform().Store().SetInt("Exp", exp);
        DailyQuestManager& manager = StartGame();
        EXPECT_EQ(manager.AllDailyQuests().size(), entries) << exp;
        const auto has = [&manager](const char* description) {
            return std::any_of(manager.AllDailyQuests().begin(), manager.AllDailyQuests().end(),
                               [description](const auto& quest) { return quest->Description == description; });
        };
        EXPECT_EQ(has("Play matches in BR mode"), royale) << exp;
        EXPECT_EQ(has("Reach Level"), level) << exp;
        StopGame();
    }
}

TEST_F(DailyQuestManagerTest, AFirstStartDrawsOneQuestPerTypeSavesAndResetsTheDay)
{
    // Coins and opened chests are put in beforehand so that the reset has something to clear.
    Platform().Store().SetInt("QuestCoins", 120);
    Platform().Store().SetInt("Chest A", 1);
    Platform().Store().SetInt("Chest C", 1);
    DailyQuestManager::RegisterQuestChest("Chest C");
    StartGame(20, {"Chest A", "Chest B"}); // far more quests than there are types; two chests named in the scene
    EXPECT_EQ(draws, 1);
    const DailyQuestList& quests = Manager().CurrentDailyQuests();
    EXPECT_EQ(quests.size(), 7u); // level 1: one of each of the seven types
    EXPECT_EQ(TypesOf(quests).size(), 7u);
    for (const auto& quest : quests) {
        // All quests of one draw carry the same time, and the test clock stands still until a test
        // moves it, so exact equality holds.
        EXPECT_EQ(quest->StartTime, Platform().Clock().Now());
    }
    EXPECT_TRUE(std::filesystem::exists(QuestFile()));
    // Read back while the game is still running, so the draw itself must have saved the set.
    EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile()).size(), 7u);
    EXPECT_EQ(Development::Profile::PlayerProfile::Instance()->QuestCoins(), 0);
    EXPECT_EQ(Platform().Store().GetInt("Chest A"), 0);
    EXPECT_FALSE(Platform().Store().HasKey("Chest B")); // never opened: not written
    EXPECT_EQ(Platform().Store().GetInt("Chest C"), 0); // not named in the scene, but seen this run
    EXPECT_EQ(Manager().QuestNextUpdateTime(), DateTime::FromParts(2026, 1, 6));
    EXPECT_EQ(Manager().GetActiveTasksCount(), 7);
}

TEST_F(DailyQuestManagerTest, ADrawTakesTheAmountAskedAndNeverTwoOfAType)
{
    DailyQuestManager& manager = StartGame(3);
    EXPECT_EQ(manager.CurrentDailyQuests().size(), 3u);
    EXPECT_EQ(TypesOf(manager.CurrentDailyQuests()).size(), 3u);
    // One draw could avoid a repeated type by luck, so twenty are made. The catalogue has nine
    // entries for seven types at this level, and picking entries without regard to type would
    // sooner or later give two of a kind.
    for (int draw = 0; draw < 20; ++draw) {
        Platform().Clock().AdvanceSeconds(1.0);
        const DailyQuestList quests = manager.GetRandomDailyQuests(6);
        EXPECT_EQ(quests.size(), 6u);
        EXPECT_EQ(TypesOf(quests).size(), 6u);
    }
}

TEST_F(DailyQuestManagerTest, AtMidnightANewSetIsDrawnInTheMiddleOfAMatch)
{
    // Two seconds before midnight. The stored set is dated 08:00 on the same day, so the start
    // takes it over without a draw.
    Platform().Clock().Set(Today(23, 59, 58));
    WriteQuests(SetOfThree(Today(8)));
    // Asking for 20 yields one quest of each type, so the set drawn at midnight is certain to hold
    // the kills and coins quests looked up below.
    StartGame(20);
    ASSERT_EQ(draws, 0); // today's set from the file
    // The shared pointer keeps the old quest alive after the manager drops it, so the test can
    // check that it was reset and no longer counts.
    const std::shared_ptr<DailyQuest> oldKills = Manager().CurrentDailyQuests()[0];
    Development::Profile::PlayerProfile::Instance()->SetQuestCoins(80);
    Development::Characters::Character& player = MakeCharacter(true, "Player");
    Development::Characters::Character& bot = MakeCharacter(false, "Bot");
    Development::Match::Room* room = StartedRoom(RoomMode::Deathmatch, 0, 1, 0.0f);
    StartMatch(room);
    Kill(bot, &player);
    EXPECT_EQ(oldKills->CurrentValue, 1.0f);
    Step(); // 23:59:58 still
    EXPECT_EQ(draws, 0);

    // The jump alone draws nothing; the manager notices the new day in the step that follows,
    // without waiting for the match to end.
    Platform().Clock().AdvanceSeconds(3.0); // 00:00:01, the match goes on
    Step();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Development::Profile::PlayerProfile::Instance()->QuestCoins(), 0);
    EXPECT_TRUE(Manager().CurrentDailyQuestsExists());
    EXPECT_EQ(oldKills->CurrentValue, 0.0f); // retired
    Kill(bot, &player);
    EXPECT_EQ(oldKills->CurrentValue, 0.0f); // and counts nothing more
    ASSERT_NE(Current<MakeFragsQuest>(), nullptr);
    EXPECT_EQ(Current<MakeFragsQuest>()->CurrentValue, 1.0f); // the new one counts from midnight on
    auto* coins = Current<Development::DailyQuests::CollectCoinsQuest>();
    ASSERT_NE(coins, nullptr);
    // Coins are credited when the match is left, so the quest drawn halfway through receives the
    // full 61.
    ResultOf(room).Lifetime = 61.0f;
    LeaveMatch(room);
    EXPECT_EQ(coins->CurrentValue, 61.0f);
    EXPECT_EQ(Manager().QuestNextUpdateTime(), DateTime::FromParts(2026, 1, 7));
}

TEST_F(DailyQuestManagerTest, AStoredSetIsRedrawnWhenItsFirstQuestIsNotFromToday)
{
    // Only the first quest has the wrong day while the other two are from today, so the redraw
    // must come from the first. The second row shows that a later day counts as wrong just as an
    // earlier one does.
    const std::pair<const char*, std::vector<DateTime>> cases[] = {
        {"first quest from yesterday", {DateTime::FromParts(2026, 1, 4, 23), Today(9), Today(9)}},
        {"first quest from tomorrow (the clock went back)", {DateTime::FromParts(2026, 1, 6, 1), Today(9), Today(9)}},
    };
    for (const auto& [what, starts] : cases) {
        DailyQuestList quests = SetOfThree(Today(9));
        for (size_t i = 0; i < quests.size(); ++i) {
            quests[i]->StartTime = starts[i];
        }
        // The previous case saved its own fresh set at the start, so the file is written again for
        // each case.
        WriteQuests(quests);
        draws = 0;
        StartGame();
        EXPECT_EQ(draws, 1) << what;
        StopGame();
    }
}

TEST_F(DailyQuestManagerTest, TheFileKeepsTheSetAndWithinMatchProgressIsNotKept)
{
    // The offset of 180 minutes appears in the file as +03:00, and the last argument, half a
    // second in ticks, as .5 with no trailing zeros.
    DailyQuestList quests = SetOfThree(DateTime::FromParts(2026, 1, 5, 14, 3, 21, 180, 5'000'000));
    quests[0]->CurrentValue = 5.0f;  // kills in a match, not reached
    quests[1]->CurrentValue = 12.5f; // can hold any float
    quests[2]->Reward.Collected = true;
    WriteQuests(quests);
    // Compared as whole text, so the order of fields, the indentation and the number format are
    // all fixed: 8.0 is written as 8 and 12.5 as it is. The room mode stands last and only in the
    // quest class that has one.
    EXPECT_EQ(QuestFileText(), R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfDailyQuest xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <DailyQuest xsi:type="MakeFragsQuest">
    <Name>MakeFrags</Name>
    <Description>Make kills in a match</Description>
    <TargetValue>8</TargetValue>
    <dailyQuestType>MakeFrags</dailyQuestType>
    <questTimeType>Game</questTimeType>
    <CurrentValue>5</CurrentValue>
    <StartTime>2026-01-05T14:03:21.5+03:00</StartTime>
    <DailyQuestReward>
      <Collected>false</Collected>
      <QuestCoins>40</QuestCoins>
      <SoftCoins>150</SoftCoins>
    </DailyQuestReward>
  </DailyQuest>
  <DailyQuest xsi:type="PlayMatchQuest">
    <Name>PlayMatches</Name>
    <Description>Play matches</Description>
    <TargetValue>10</TargetValue>
    <dailyQuestType>PlayMatches</dailyQuestType>
    <questTimeType>Generally</questTimeType>
    <CurrentValue>12.5</CurrentValue>
    <StartTime>2026-01-05T14:03:21.5+03:00</StartTime>
    <DailyQuestReward>
      <Collected>false</Collected>
      <QuestCoins>40</QuestCoins>
      <SoftCoins>150</SoftCoins>
    </DailyQuestReward>
    <RoomMode>Any</RoomMode>
  </DailyQuest>
  <DailyQuest xsi:type="CollectCoinsQuest">
    <Name>CollectCoins</Name>
    <Description>Earn coins</Description>
    <TargetValue>4000</TargetValue>
    <dailyQuestType>CollectCoins</dailyQuestType>
    <questTimeType>Generally</questTimeType>
    <CurrentValue>0</CurrentValue>
    <StartTime>2026-01-05T14:03:21.5+03:00</StartTime>
    <DailyQuestReward>
      <Collected>true</Collected>
      <QuestCoins>40</QuestCoins>
      <SoftCoins>150</SoftCoins>
    </DailyQuestReward>
  </DailyQuest>
</ArrayOfDailyQuest>
)");
    // The file does hold the 5 kills, so it is the loading that sets a match quest back to 0, not
    // the writing.
    const DailyQuestList loaded = XmlCallbackSerializer::Load(QuestFile());
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0]->CurrentValue, 0.0f); // a match quest starts again after a restart
    EXPECT_EQ(loaded[1]->CurrentValue, 12.5f);
    // The cast to a reference throws if the loader made another class than the xsi:type names.
    EXPECT_EQ(dynamic_cast<PlayMatchQuest&>(*loaded[1]).RoomMode, RoomMode::Any);
    EXPECT_TRUE(loaded[2]->Reward.Collected);
    EXPECT_EQ(loaded[2]->StartTime, quests[2]->StartTime);
    EXPECT_EQ(loaded[2]->GetQuestTimeType(), QuestTimeType::Generally);
}

TEST_F(DailyQuestManagerTest, ADamagedQuestFileIsKeptAsideWithOneWarningAndAFreshSetIsDrawn)
{
    WriteQuests(SetOfThree(Today(9)));
    const std::string good = QuestFileText();
    // Each row must be refused as a whole. The replaced fields change in every quest that has the
    // matching text, and the last row passes its length of 16 because the bytes contain zeros,
    // which would otherwise end the string early.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"another root", R"(<?xml version="1.0"?><DailyQuests version="2"><Quest/></DailyQuests>)"},
        {"an unknown quest class",
         R"(<ArrayOfDailyQuest><DailyQuest xmlns:xsi="x" xsi:type="FlyQuest"><Name>Fly</Name></DailyQuest></ArrayOfDailyQuest>)"},
        {"a missing field", Replaced(good, "<CurrentValue>0</CurrentValue>", "")},
        {"a negative reward", Replaced(good, "<SoftCoins>150", "<SoftCoins>-9999")},
        {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    int warnings = 0;
    for (const auto& [what, content] : cases) {
        // Opened as binary so that the line-end bytes in the last row reach the file unchanged.
        std::ofstream(QuestFile(), std::ios::binary | std::ios::trunc) << content;
        draws = 0;
        StartGame();
        // The log is not cleared between cases, so the expected total rises by one each time; a
        // second warning for the same file would fail here.
        EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), ++warnings) << what;
        EXPECT_EQ(draws, 1) << what;
        EXPECT_EQ(Manager().CurrentDailyQuests().size(), 5u) << what;
        EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile()).size(), 5u) << what; // the fresh set is saved
        StopGame();
    }
    // One file per case, so a later damaged file must not overwrite one put aside before.
    EXPECT_EQ(AsideFiles(), static_cast<int>(std::size(cases)));
}

TEST_F(DailyQuestManagerTest, TheSetIsSavedAfterAMatchIsLeftAndWhenTheGamePauses)
{
    WriteQuests(SetOfThree(Today(9)));
    StartGame();
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 2, 1, 100.0f));
    // Leaving the match does not write the file at once: the coins show up there only after the
    // next step.
    EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile())[2]->CurrentValue, 0.0f);
    Step();
    EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile())[2]->CurrentValue, 160.0f);
    // The first room was left without StartMatch, so this start alone takes the matches quest from
    // 0 to 1. No step follows, which leaves the pause as the moment of saving.
    StartMatch(StartedRoom(RoomMode::BattleRoyale, 0, 1, 0.0f));
    GetRuntime().SetApplicationPaused(true);
    EXPECT_EQ(XmlCallbackSerializer::Load(QuestFile())[1]->CurrentValue, 1.0f);
}

TEST_F(DailyQuestManagerTest, GoAsksForTheQuestsModeAndACompletedQuestIsRefused)
{
    DailyQuestList quests = SetOfThree(Today(9));
    quests.push_back(std::make_shared<PlayMatchQuest>("PlayMatches", "Play matches in BR mode", 8.0f,
                                                      RoomMode::BattleRoyale, QuestTimeType::Generally, QuestReward));
    quests.back()->StartTime = Today(9);
    // Equal to the target of 4000, which is enough for the quest to count as completed.
    quests[2]->CurrentValue = 4000.0f;
    WriteQuests(quests);
    DailyQuestManager& manager = StartGame();
    // Drops what was logged during the start, so the two events below come from the two Go calls.
    Platform().Analytics().Clear();
    EXPECT_EQ(manager.Go(*manager.CurrentDailyQuests()[3]), RoomMode::BattleRoyale);
    // This quest accepts any mode, and Go then answers with Deathmatch.
    EXPECT_EQ(manager.Go(*manager.CurrentDailyQuests()[1]), RoomMode::Deathmatch);
    ASSERT_EQ(Platform().Analytics().Events().size(), 2u);
    EXPECT_EQ(Platform().Analytics().Events()[0].Parameters[1],
              (std::pair<std::string, std::string>{"game_type", "2"}));
    // Caught by hand to compare the message. If Go returns normally, FAIL ends the test as failed.
    try {
        manager.Go(*manager.CurrentDailyQuests()[2]);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Daily Quest CollectCoins is completed");
    }
}

TEST_F(DailyQuestManagerTest, ARefreshRetiresTheSetAndDrawsANewOneDatedToday)
{
    DailyQuestManager& manager = StartGame();
    // Before any refresh the date lies a day back; RefreshTasks moves it to today.
    EXPECT_EQ(manager.GetRefreshTasksDate(), DateTime::FromParts(2026, 1, 4));
    const DailyQuestList before = manager.CurrentDailyQuests();
    // Without this minute the new quests would carry the same start time as the old ones, and the
    // last check would prove nothing.
    Platform().Clock().AdvanceSeconds(60.0);
    manager.RefreshTasks();
    // One draw at the start and one for the refresh.
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(manager.GetRefreshTasksDate(), DateTime::FromParts(2026, 1, 5));
    EXPECT_EQ(manager.CurrentDailyQuests().front()->StartTime, Platform().Clock().Now());
}

TEST_F(DailyQuestManagerTest, AnAmountBelowOneDrawsOneQuest)
{
    // Zero is raised to one with a warning, so the game never runs with an empty set.
    StartGame(0);
    EXPECT_EQ(Manager().CurrentDailyQuests().size(), 1u);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "DailyQuestsAmount 0 is below 1"));
    Step(5);
    EXPECT_EQ(draws, 1); // a current set is not drawn again
}
