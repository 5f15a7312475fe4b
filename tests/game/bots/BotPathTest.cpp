// The bots' paths and the stuck count: a destination is planned again only
// when it has moved, in the bot's turn, never by too many bots in one frame;
// a bot held against something it cannot pass counts as stuck.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/Runtime.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/BotPath.h"
#include "game/bots/BotStuckMeter.h"
#include "game/characters/Character.h"
#include "game/match/PickupManager.h"
#include "game/match/ScoreGemPickup.h"

#include <map>

namespace {

using Development::Bots::BotPath;
using Development::Bots::BotStuckMeter;
using Engine::Vector3;

struct StuckCase {
    const char* Name;
    bool Heading;
    // Metres moved each second.
    float Speed;
    float Seconds;
    float Stuck;
};

TEST(BotStuckMeterTest, CountsSpellsOfNoHeadwayLongerThanThreeSeconds)
{
    const StuckCase cases[] = {
        {"waiting at its goal", false, 0.0f, 10.0f, 0.0f},
        {"held for less than three seconds", true, 0.0f, 2.9f, 0.0f},
        {"held for five seconds, counted from the start", true, 0.0f, 5.0f, 5.0f},
        {"shuffling on the spot", true, 0.15f, 5.0f, 5.0f},
        {"walking", true, 2.0f, 10.0f, 0.0f},
    };
    constexpr float Frame = 0.05f;
    for (const StuckCase& c : cases) {
        BotStuckMeter meter;
        Vector3 at;
        for (float t = 0.0f; t < c.Seconds - 1e-4f; t += Frame) {
            at.x += c.Speed * Frame;
            meter.Update(c.Heading, at, Frame);
        }
        EXPECT_NEAR(meter.StuckSeconds(), c.Stuck, 2 * Frame) << c.Name;
    }
}

class BotPathTest : public Testing::BotFixture {};

// A destination that moved less than the replan distance keeps its path; one
// that moved farther is planned in the bot's turn, within a period of frames.
TEST_F(BotPathTest, ADestinationIsPlannedAgainOnlyWhenItHasMoved)
{
    StartDuel();
    BotPath& path = ControllerOf(*bot).Path();
    const Vector3 goal = OpenGround(2.0f, 5);
    path.SetTarget(goal, 0.1f);
    ASSERT_TRUE(path.HasPath());
    const uint64_t planned = path.PlansMade();
    for (int frame = 0; frame < BotPath::Period * 2; ++frame) {
        path.SetTarget(goal + Vector3{0.5f, 0.0f, 0.0f}, 0.1f);
        Step();
    }
    EXPECT_EQ(path.PlansMade(), planned) << "half a metre is the same place";
    int frames = 0;
    for (; path.PlansMade() == planned && frames < BotPath::Period + 1; ++frames) {
        path.SetTarget(goal + Vector3{3.0f, 0.0f, 0.0f}, 0.1f);
        Step();
    }
    EXPECT_EQ(path.PlansMade(), planned + 1);
    EXPECT_LE(frames, BotPath::Period);
}

// All nine bots awake and fighting: never more than the frame's share of
// plans, and no bot with a path plans two frames running.
TEST_F(BotPathTest, PlansAreSpreadOverTheFrames)
{
    Room& match = Play(Development::RoomMode::Deathmatch, "DM_Canyon");
    std::vector<Character*> bots = Bots(match);
    for (Character* each : bots) {
        Wake(*each);
    }
    std::map<const Character*, uint64_t> plans;
    std::map<const Character*, bool> plannedLastFrame;
    uint64_t total = BotPath::PlansMadeIn(GetRuntime());
    for (int frame = 0; frame < 600; ++frame) {
        std::map<const Character*, bool> hadPath;
        for (Character* each : bots) {
            hadPath[each] = ControllerOf(*each).Path().HasPath();
        }
        Step();
        const uint64_t now = BotPath::PlansMadeIn(GetRuntime());
        EXPECT_LE(now - total, static_cast<uint64_t>(BotPath::MostPlansPerFrame));
        total = now;
        for (Character* each : bots) {
            const uint64_t made = ControllerOf(*each).Path().PlansMade();
            const bool planned = made != plans[each];
            EXPECT_FALSE(planned && plannedLastFrame[each] && hadPath[each]) << "frame " << frame;
            plannedLastFrame[each] = planned;
            plans[each] = made;
        }
    }
}

// A wall the mesh does not know of, across the way to a gem: the bot walks
// into it and stands there, counted stuck after three seconds.
TEST_F(BotPathTest, ABotHeldAgainstAWallIsCountedStuck)
{
    StartDuel();
    const auto& gems = Engine::FindObjectOfType<Development::Match::PickupManager>()->ScoreGems();
    for (const auto& gem : gems) {
        gem->SetActive(false);
    }
    Development::Match::ScoreGemPickup& gem = *gems.front().Get();
    gem.SetActive(true);
    Wake(*bot, true, false);
    ASSERT_TRUE(StepUntil([&] { return ControllerOf(*bot).GetTarget() == gem.GetSceneObject(); }, 1.0f));
    const auto corners = ControllerOf(*bot).Path().Corners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 ahead = Position(*bot) + (corners[1] - Position(*bot)).Normalized() * 1.5f;
    WallBetween(Position(*bot), ahead + (ahead - Position(*bot)), 10.0f);
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(ControllerOf(*bot).Stuck().StuckSeconds(), 0.0f) << "not yet";
    StepSeconds(3.0f);
    EXPECT_GT(ControllerOf(*bot).Stuck().StuckSeconds(), 2.5f);
}

} // namespace
