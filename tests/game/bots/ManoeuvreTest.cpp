// How bots move about a fight and the gems, through a running Deathmatch:
// the strafe by distance, a wall that ends it, two bots and one gem, and the
// wandering places in Deathmatch, which lie on walkable ground.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/match/PickupManager.h"
#include "game/match/ScoreGemPickup.h"

#include <cmath>
#include <set>

namespace {

using Engine::Vector3;

class ManoeuvreTest : public Testing::BotFixture {
public:
    void SetUp() override { StartDuel(); }
    static Vector3 Flat(Vector3 v)
    {
        v.y = 0.0f;
        return v;
    }
};

struct StrafeCase {
    float Distance;
    bool Sideways;
    // +1 forward only, -1 backward only, 0 either way.
    int Along;
};

// Close by the bot backs off while dodging sideways; at middle distance it
// dodges sideways and to and fro; farther off it only closes in.
TEST_F(ManoeuvreTest, TheStrafeDependsOnTheDistanceToTheEnemy)
{
    BrainOf(*bot).DefaultReactionRadius = 15.0f;
    here = OpenGround(9.5f);
    for (const StrafeCase c : {StrafeCase{3.0f, true, -1}, StrafeCase{5.0f, true, 0}, StrafeCase{9.0f, false, 1}}) {
        Place(*bot, here);
        Place(*enemy, here + Vector3{0.0f, 0.0f, c.Distance});
        Face(*bot, Position(*enemy));
        BrainOf(*bot).GetInputController()->MovingResultVector = Vector3::Zero();
        BotController& controller = ControllerOf(*bot);
        controller.IsStrafing = false;
        controller.Begin(true, false);
        // The bot turns after the frame's steps: the strafe starts along this.
        const Vector3 forward = Flat(bot->GetTransform().Forward()).Normalized();
        Step();
        ASSERT_TRUE(controller.IsStrafing) << "at " << c.Distance;
        const float along = Vector3::Dot(controller.VertStrafeDir, forward);
        EXPECT_NEAR(controller.HorStrafeDir.Magnitude(), c.Sideways ? 2.0f : 0.0f, 1e-3f) << "at " << c.Distance;
        EXPECT_NEAR(std::abs(along), 1.0f, 0.05f) << "at " << c.Distance;
        if (c.Along != 0) {
            EXPECT_GT(along * static_cast<float>(c.Along), 0.0f) << "at " << c.Distance;
        }
        EXPECT_EQ(BrainOf(*bot).GetInputController()->MovingResultVector, controller.StrafeDir());
    }
}

TEST_F(ManoeuvreTest, AWallInBetweenEndsTheStrafeForThePath)
{
    Place(*enemy, Position(*bot) + Vector3{0.0f, 0.0f, 4.0f});
    Face(*bot, Position(*enemy));
    WallBetween(Position(*bot), Position(*enemy));
    Wake(*bot, true, false);
    Step(10);
    const BotController& controller = ControllerOf(*bot);
    EXPECT_EQ(MovingState(*bot), "Development::Bots::MiddleMovingState");
    EXPECT_FALSE(controller.IsStrafing);
    const auto corners = BrainOf(*bot).GetNavMeshAgent()->PathCorners();
    ASSERT_GE(corners.size(), 2u) << "a way round the wall";
    const Vector3 walking = Flat(BrainOf(*bot).GetInputController()->MovingResultVector).Normalized();
    const Vector3 leg = Flat(corners[1] - Position(*bot)).Normalized();
    EXPECT_GT(Vector3::Dot(walking, leg), 0.95f) << "along the path's next leg";
}

// The one heading for a gem keeps it; the second bot takes another. (The two
// are hidden from each other, or they would fight.)
TEST_F(ManoeuvreTest, TwoBotsNeverRaceForTheSameGem)
{
    Character& second = *Bots(*room)[1];
    second.IsDead = false;
    second.SetActive(true);
    SetHidden(*bot, true);
    SetHidden(second, true);
    const auto& gems = Engine::FindObjectOfType<Development::Match::PickupManager>()->ScoreGems();
    const Vector3 gem = gems.front()->GetTransform().GetPosition();
    const auto near = [&](float x) {
        return Engine::NavMeshAgent::SamplePosition(gem + Vector3{x, 0.0f, 0.0f}, 2.0f).value_or(gem);
    };
    Place(*bot, near(2.0f));
    Wake(*bot, true, false);
    ASSERT_TRUE(StepUntil([&] { return ControllerOf(*bot).GetTarget() == gems.front()->GetSceneObject(); }, 1.0f));
    Place(second, near(-1.5f));
    Wake(second, true, false);
    Step(5);
    EXPECT_EQ(MovingState(second), "Development::Bots::FindScoreGemState");
    EXPECT_NE(ControllerOf(second).GetTarget(), gems.front()->GetSceneObject()) << "though it stands nearer";
    EXPECT_EQ(ControllerOf(*bot).GetTarget(), gems.front()->GetSceneObject());
}

// With no gem to take a bot wanders; each place it picks lies on the mesh,
// also where the draw fell inside a wall or the water.
TEST_F(ManoeuvreTest, DeathmatchWanderingPlacesLieOnWalkableGround)
{
    for (const auto& gem : Engine::FindObjectOfType<Development::Match::PickupManager>()->ScoreGems()) {
        gem->SetActive(false);
    }
    Wake(*bot, true, false);
    std::set<std::pair<float, float>> places;
    StepUntil(
        [&] {
            const Vector3 place = ControllerOf(*bot).RandomPlace;
            if (place != Vector3::Zero() && places.insert({place.x, place.z}).second) {
                const auto onMesh = Engine::NavMeshAgent::SamplePosition(place, 1.0f);
                EXPECT_TRUE(onMesh && Vector3::Distance(Flat(*onMesh), place) < 0.05f) << place.x << ", " << place.z;
            }
            return places.size() >= 3;
        },
        60.0f);
    EXPECT_GE(places.size(), 3u) << "it reaches its places and picks new ones";
}

} // namespace
