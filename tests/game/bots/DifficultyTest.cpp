// A bot's senses over time: the difficulty climbs one level after each stage
// time (faster in Battle Royale, 180 s a stage without the repository), the
// aim improves with the bot's age, and a rat bot's radius is the same at
// every level.
#include "tests/game/bots/BotFixture.h"
#include "tests/support/RuntimeFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/bots/Bot.h"
#include "game/bots/RatBot.h"
#include "game/bots/repositories/BotParamsRepository.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"

#include <vector>

namespace {

using Development::BotDifficulty;
using Development::RoomMode;
using Development::Bots::Bot;
using Development::Bots::Repositories::BotParamsRepository;

// A brain on its own, with no repository and no room.
class LoneBotTest : public Testing::RuntimeFixture {
public:
    Bot& MakeBot() { return GetRuntime().CreateObject("Bot").AddComponent<Bot>(); }
};

TEST_F(LoneBotTest, WithoutTheRepositoryEachStageLasts180Seconds)
{
    Bot& bot = MakeBot();
    StepSeconds(179.0f, 1.0f / 4.0f);
    EXPECT_EQ(bot.BotDifficulty, BotDifficulty::Easy);
    StepSeconds(1.5f, 1.0f / 4.0f);
    EXPECT_EQ(bot.BotDifficulty, BotDifficulty::Easy2);
}

struct AimCase {
    float Seconds;
    float Accuracy;
};

// From accuracyMax 10 to accuracyMin 2 over 60 s of the bot's life.
TEST_F(LoneBotTest, TheAimImprovesOverTheLerpTimeAndThenStays)
{
    Bot& bot = MakeBot();
    bot.SetAccuracyRange(2.0f, 10.0f, 60);
    float passed = 0.0f;
    for (const AimCase c : {AimCase{0.0f, 10.0f}, AimCase{30.0f, 6.0f}, AimCase{60.0f, 2.0f}, AimCase{90.0f, 2.0f}}) {
        StepSeconds(c.Seconds - passed, 0.1f);
        passed = c.Seconds;
        Step(1, 0.1f);
        EXPECT_NEAR(bot.Accuracy, c.Accuracy, 0.15f) << "after " << c.Seconds << " s";
    }
}

// A lerp time of 0 would divide by nothing: the bot aims at its best at once.
TEST_F(LoneBotTest, ALerpTimeOfNothingGivesTheBestAimWithAWarning)
{
    Bot& bot = MakeBot();
    bot.SetAccuracyRange(2.0f, 10.0f, 0);
    Step(3);
    EXPECT_FLOAT_EQ(bot.Accuracy, 2.0f);
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1) << "said once";
}

class ClimbTest : public Testing::BotFixture {
public:
    // Stage times of 4, 8, 6 and 9 seconds.
    void TuneStages()
    {
        Engine::TestRemoteConfig& remote = Platform().RemoteConfig();
        remote.Set(BotParamsRepository::TimeFromEasyToEasy2DifficultyKey, 4.0);
        remote.Set(BotParamsRepository::TimeFromEasy2ToMiddleDifficultyKey, 8.0);
        remote.Set(BotParamsRepository::TimeFromMiddleToMiddle2DifficultyKey, 6.0);
        remote.Set(BotParamsRepository::TimeFromMiddle2ToHardDifficultyKey, 9.0);
    }

    // The seconds between the bot's steps up, from Easy to Hard.
    std::vector<float> StageLengths(Bot& brain)
    {
        brain.BotDifficulty = BotDifficulty::Easy;
        std::vector<float> lengths;
        float since = 0.0f;
        BotDifficulty level = brain.BotDifficulty;
        bool first = true;
        StepUntil(
            [&] {
                since += FrameDelta;
                if (brain.BotDifficulty != level) {
                    level = brain.BotDifficulty;
                    if (!first) {
                        lengths.push_back(since);
                    }
                    first = false;
                    since = 0.0f;
                }
                return level == BotDifficulty::Hard;
            },
            40.0f);
        return lengths;
    }
};

// The first stage is already under way when the bot is set back to Easy, so
// the lengths are measured from the second one on.
TEST_F(ClimbTest, DeathmatchClimbsAtTheRepositorysTimes)
{
    TuneStages();
    StartDuel();
    const std::vector<float> lengths = StageLengths(BrainOf(*bot));
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 8.0f, 2 * FrameDelta);
    EXPECT_NEAR(lengths[1], 6.0f, 2 * FrameDelta);
    EXPECT_NEAR(lengths[2], 9.0f, 2 * FrameDelta);
    Step(120);
    EXPECT_EQ(BrainOf(*bot).BotDifficulty, BotDifficulty::Hard) << "and stays there";
}

// The two first stages take a quarter of their time, the two last a third.
TEST_F(ClimbTest, BattleRoyaleClimbsFaster)
{
    TuneStages();
    Room& royale = Play(RoomMode::BattleRoyale, "BR_Tropical");
    const std::vector<float> lengths = StageLengths(BrainOf(*Bots(royale).front()));
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 2.0f, 2 * FrameDelta);
    EXPECT_NEAR(lengths[1], 2.0f, 2 * FrameDelta);
    EXPECT_NEAR(lengths[2], 3.0f, 2 * FrameDelta);
}

TEST_F(ClimbTest, ARatBotNoticesEnemiesAtTheSameRadiusAtEveryLevel)
{
    StartDuel(true);
    Bot& rat = BrainOf(*bot);
    Bot& plain = BrainOf(*Bots(*room).front());
    const float ratRadius = BotParamsRepository::Instance()->RatBotDefaultReactionRadius();
    float previous = 0.0f;
    for (const BotDifficulty level : {BotDifficulty::Easy, BotDifficulty::Easy2, BotDifficulty::Middle,
                                      BotDifficulty::Middle2, BotDifficulty::Hard}) {
        rat.BotDifficulty = level;
        plain.BotDifficulty = level;
        EXPECT_FLOAT_EQ(rat.ReactionRadius(), ratRadius);
        EXPECT_FLOAT_EQ(plain.ReactionRadius(),
                        plain.DefaultReactionRadius + BotParamsRepository::Instance()->GetEnemySearchRadius(level));
        EXPECT_GT(plain.ReactionRadius(), previous) << "a plain bot sees farther at each level";
        previous = plain.ReactionRadius();
    }
}

} // namespace
