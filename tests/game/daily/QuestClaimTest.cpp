/*
 * Checks that a claimed daily quest pays its coins once, across restarts, a change of day and
 * kills in mid-claim. Each test writes a quest file with Set, starts the game on it and claims
 * through the manager. It then compares the coin balances in the profile with the collected marks
 * on the quests. A claim shows up in two places, the profile's store and the quest file, so the
 * tests also let the two disagree and check what a restart makes of them.
 */
#include "tests/game/daily/QuestFixture.h"

#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "game/daily/CollectGemsQuest.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/XmlCallbackSerializer.h"

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using Development::QuestTimeType;
using Development::RoomMode;
using Development::DailyQuests::DailyQuest;
using Development::DailyQuests::DailyQuestList;
using Development::DailyQuests::DailyQuestManager;
using Development::DailyQuests::XmlCallbackSerializer;
using Development::Profile::PlayerProfile;
using Engine::DateTime;

namespace {

using Testing::QuestReward;

class QuestClaimTest : public Testing::QuestFixture {
public:
    // Three quests drawn at `start`, the first two completed.
    DailyQuestList Set(const DateTime& start)
    {
        // The targets are 50, 20 and 10. Below, the first two get a current value equal to their
        // target, which counts as completed. The third gets none, so claiming it must be refused.
        DailyQuestList quests{
            std::make_shared<Development::DailyQuests::MakeFragsQuest>("MakeFrags", "Make kills", 50.0f,
                                                                       QuestTimeType::Generally, QuestReward),
            std::make_shared<Development::DailyQuests::CollectGemsQuest>("CollectGems", "Collect gems in match", 20.0f,
                                                                         QuestTimeType::Generally, QuestReward),
            std::make_shared<Development::DailyQuests::PlayMatchQuest>(
                "PlayMatches", "Play matches", 10.0f, RoomMode::Any, QuestTimeType::Generally, QuestReward)};
        for (const auto& quest : quests) {
            quest->StartTime = start;
        }
        quests[0]->CurrentValue = 50.0f;
        quests[1]->CurrentValue = 20.0f;
        return quests;
    }
    // Looks the quest up afresh on each call, so it also works after a restart has replaced the
    // manager. It needs a started game and an index within the current set.
    DailyQuest& Quest(size_t index) { return *Manager().CurrentDailyQuests()[index]; }
    static PlayerProfile& Profile() { return *PlayerProfile::Instance(); }
    // Expects a std::logic_error with exactly this message and both balances unchanged.
    // ADD_FAILURE doesn't leave the function, so the balances are compared even when the claim
    // wrongly goes through.
    void ExpectRefused(DailyQuest& quest, const std::string& message)
    {
        const int soft = Profile().SoftCoins();
        const int questCoins = Profile().QuestCoins();
        try {
            Manager().ClaimReward(quest);
            ADD_FAILURE() << "not refused: " << message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(Profile().SoftCoins(), soft);
        EXPECT_EQ(Profile().QuestCoins(), questCoins);
    }
};

} // namespace

TEST_F(QuestClaimTest, AClaimPaysBothCoinsAtOnceInOneSaveAndOnlyOnce)
{
    WriteQuests(Set(DateTime::FromParts(2026, 1, 5, 9)));
    StartGame();
    // Counted after StartGame, so saves made while starting don't blur the check that one claim
    // makes one save.
    const int saves = Platform().Store().SaveCount();
    Manager().ClaimReward(Quest(0));
    // 500 to begin with plus the reward's 150.
    EXPECT_EQ(Profile().SoftCoins(), 650);
    EXPECT_EQ(Profile().QuestCoins(), 40); // credited at once; a panel only counts it up on screen
    EXPECT_EQ(Platform().Store().SaveCount(), saves + 1);
    EXPECT_TRUE(Quest(0).Reward.Collected);
    EXPECT_TRUE(XmlCallbackSerializer::Load(QuestFile())[0]->Reward.Collected);
    // The completed but unclaimed second quest still counts as active: the count falls by claims,
    // not by completion.
    EXPECT_EQ(Manager().GetActiveTasksCount(), 2);
    ExpectRefused(Quest(0), "Daily Quest MakeFrags is collected");
    ExpectRefused(Quest(2), "Daily Quest PlayMatches isn't completed");
    // Completed, uncollected and named like a quest of the set, so neither its state nor its name
    // is a ground for refusal. It must be turned away because it isn't one of the manager's own
    // quests.
    Development::DailyQuests::MakeFragsQuest stranger("MakeFrags", "", 1.0f, QuestTimeType::Generally, QuestReward);
    stranger.CurrentValue = 1.0f;
    ExpectRefused(stranger, "Daily Quest MakeFrags is not one of today's");
}

TEST_F(QuestClaimTest, AClaimWhoseFileWasNeverWrittenStaysClaimedAfterARestart)
{
    WriteQuests(Set(DateTime::FromParts(2026, 1, 5, 9)));
    const std::string beforeClaim = QuestFileText();
    StartGame();
    Manager().ClaimReward(Quest(1));
    StopGame();
    // Written after StopGame, so nothing the closing game saves can replace the old text. The file
    // now says unclaimed while the profile's store knows of the claim, and the restart must side
    // with the store.
    std::ofstream(QuestFile(), std::ios::trunc) << beforeClaim; // as if the game died before writing it
    StartGame();
    EXPECT_TRUE(Quest(1).Reward.Collected);
    ExpectRefused(Quest(1), "Daily Quest CollectGems is collected");
    EXPECT_EQ(Profile().SoftCoins(), 650);
    Manager().ClaimReward(Quest(0));
    // 500 + 2 * 150: the restored claim wasn't paid again, and the other quest can still be
    // claimed.
    EXPECT_EQ(Profile().SoftCoins(), 800);
}

TEST_F(QuestClaimTest, TheNextDaysSetStartsWithNoClaims)
{
    WriteQuests(Set(DateTime::FromParts(2026, 1, 5, 9)));
    // Three quests, so that the set drawn for the next day is as large as the one written here and
    // an active count of 3 means no claims.
    StartGame(3);
    Manager().ClaimReward(Quest(0));
    Platform().Clock().AdvanceDays(1);
    // The clock alone changes nothing; the manager needs a frame to notice the new day. The 40
    // quest coins go with the old set.
    Step();
    EXPECT_EQ(Profile().QuestCoins(), 0);
    EXPECT_EQ(Manager().GetActiveTasksCount(), 3);
}

// A claim killed at random moments (a second process, as the profile's kill
// test): after every restart each completed quest is either claimed and paid
// or neither, never paid twice.
TEST_F(QuestClaimTest, AClaimKilledAtAnyMomentIsPaidOnceOrNotAtAll)
{
    const std::filesystem::path storeFile = QuestFile().parent_path() / "prefs.sqlite";
    // A new seed on each run varies the kill points; the trace prints it on failure so that the
    // run can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int soft = 500;
    int questCoins = 0;
    int cutShort = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The sets of two rounds differ in nothing but their start time. With equal times, claims
        // kept in the store from the round before could pass for claims on the new set.
        Platform().Clock().AdvanceSeconds(1.0); // a new set each round (the same day)
        WriteQuests(Set(Platform().Clock().Now()));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // The child opens its own connection, since an SQLite connection must not be carried
            // across a fork. release() leaves the store inherited from the parent undestroyed.
            Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(storeFile)).release();
            StartGame();
            for (size_t i = 0; i < 2; ++i) {
                Manager().ClaimReward(Quest(i));
                // Sent after ClaimReward has returned, so each byte the parent reads stands for a
                // finished claim.
                if (::write(fds[1], "c", 1) != 1) {
                    _exit(3);
                }
            }
            // _exit skips the destructors and test teardown that the child shares with the parent.
            _exit(0);
        }
        ::close(fds[1]);
        // 0, 1 or 2 reports to wait for. With 0 the kill can land anywhere from start-up on; with
        // 1 it tends to hit the second claim.
        const int killAfter = static_cast<int>(random() % 3);
        char report = 0;
        // The parent has closed its write end, so if the child dies early read returns 0 and the
        // loop ends instead of hanging.
        for (int i = 0; i < killAfter && ::read(fds[0], &report, 1) == 1; ++i) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        // A child that had already exited by itself isn't counted.
        cutShort += WIFSIGNALED(status) ? 1 : 0;

        // Restarts on the file the killed child wrote to and keeps the fixture's own store for the
        // end of the round.
        auto memory = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(storeFile));
        StartGame();
        const int claimed = 3 - Manager().GetActiveTasksCount(); // the third is never completed
        // At least the reported claims must have survived. There may be one more, finished but not
        // yet reported: with killAfter 1, claimed is 1 or 2.
        EXPECT_GE(claimed, std::min(killAfter, 2));
        EXPECT_EQ(Profile().SoftCoins(), soft + 150 * claimed);
        EXPECT_EQ(Profile().QuestCoins(), questCoins + 40 * claimed);
        for (size_t i = 0; i < 2; ++i) {
            if (Quest(i).Reward.Collected) {
                ExpectRefused(Quest(i), "Daily Quest " + Quest(i).Name + " is collected");
            }
        }
        // The store file carries over, so these balances are the base for the next round.
        soft = Profile().SoftCoins();
        questCoins = Profile().QuestCoins();
        // The game stops while the SQLite store is still in place. Putting the old store back then
        // drops the connection before the next fork.
        StopGame();
        Engine::Services::SetStore(std::move(memory));
    }
    // Guards the test itself: if nearly every child finished before its kill, the rounds would
    // prove little.
    EXPECT_GT(cutShort, 10);
}
