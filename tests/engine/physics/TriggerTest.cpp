/*
 * Checks when the physics server reports that a collider enters or leaves a trigger. The tests
 * move a body, a trigger or a character, and Collect turns the server's events into a running list
 * of crossings with the trigger named first. That list is compared whole, so a missing, repeated
 * or misordered event fails the test. Crossings by removal or switching off are covered as well as
 * those by movement.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::Tests {
namespace {

struct Crossing {
    ColliderId Trigger;
    ColliderId Other;
    TriggerPhase Phase;

    // Compares all three fields, which lets EXPECT_EQ compare whole lists of crossings.
    bool operator==(const Crossing&) const = default;
};

class PhysicsTriggers : public testing::Test {
protected:
    // Moves the ball along x in small kinematic steps, recording every change.
    void Sweep(const PhysicsTestWorld::Ball& ball, float fromX, float toX, float stepX = 0.1f)
    {
        // The sum of steps is rounded, so the last pose may fall a little short of toX; choose
        // ends that do not depend on the exact final value. Collecting after each step keeps the
        // crossings in the order of the steps.
        for (float x = fromX; x <= toX; x += stepX) {
            world.server.SetBodyPose(ball.Body, {x, 1.0f, 0.0f}, Quaternion::Identity());
            world.Steps(1);
            Collect();
        }
    }

    // Appends the pending events to crossings, trigger first whichever side the server named A. If
    // both sides are triggers, A is taken as the trigger. Clearing afterwards keeps an event from
    // being recorded twice by the next call.
    void Collect()
    {
        for (const TriggerEvent& event : world.server.GetTriggerEvents()) {
            const bool aIsTrigger = event.ATrigger;
            crossings.push_back({aIsTrigger ? event.A : event.B, aIsTrigger ? event.B : event.A, event.Phase});
        }
        world.server.ClearEvents();
    }

    // Kinematic, so the ball stays where it is put and neither falls nor is pushed while a test
    // waits.
    PhysicsTestWorld::Ball KinematicBall(float x)
    {
        const auto ball = world.DynamicSphere({x, 1.0f, 0.0f}, 0.25f);
        world.server.SetKinematic(ball.Body, true);
        return ball;
    }

    PhysicsTestWorld world;
    std::vector<Crossing> crossings;
};

TEST_F(PhysicsTriggers, CrossingATriggerEntersAndLeavesOnce)
{
    const ColliderId zone = world.StaticBox({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const auto ball = KinematicBall(-4.0f);
    // The zone reaches 1 m either side of 0 and the ball has a radius of 0.25, so they touch
    // between -1.25 and 1.25; both ends of the sweep are well outside.
    Sweep(ball, -4.0f, 4.0f);
    const std::vector<Crossing> expected{{zone, ball.Collider, TriggerPhase::Enter},
                                         {zone, ball.Collider, TriggerPhase::Exit}};
    EXPECT_EQ(crossings, expected);
}

TEST_F(PhysicsTriggers, DynamicBodyFallingThroughATrigger)
{
    const ColliderId zone = world.StaticBox({0.0f, 5.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, true);
    world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 8.0f, 0.0f}, 0.25f);
    // Long enough to fall from height 8 through the zone between 4.5 and 5.5 and come to rest on
    // the ground.
    for (int step = 0; step < 150; ++step) {
        world.Steps(1);
        Collect();
    }
    const std::vector<Crossing> expected{{zone, ball.Collider, TriggerPhase::Enter},
                                         {zone, ball.Collider, TriggerPhase::Exit}};
    EXPECT_EQ(crossings, expected);
    // The resting height equals the radius.
    EXPECT_NEAR(world.server.GetBodyPosition(ball.Body).y, 0.25f, 0.02f) << "a trigger does not stop it";
}

TEST_F(PhysicsTriggers, TwoOverlappingTriggersEachReportTheirCrossing)
{
    const ColliderId first = world.StaticBox({-0.5f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const ColliderId second = world.StaticBox({0.5f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const auto ball = KinematicBall(-4.0f);
    Sweep(ball, -4.0f, 4.0f);
    // The boxes span -1.5 to 0.5 and -0.5 to 1.5. With its radius of 0.25 the ball meets them at
    // -1.75 and -0.75 and leaves at 0.75 and 1.75, so no two crossings share a step and their
    // order is fixed.
    const std::vector<Crossing> expected{{first, ball.Collider, TriggerPhase::Enter},
                                         {second, ball.Collider, TriggerPhase::Enter},
                                         {first, ball.Collider, TriggerPhase::Exit},
                                         {second, ball.Collider, TriggerPhase::Exit}};
    EXPECT_EQ(crossings, expected);
}

TEST_F(PhysicsTriggers, StaticTriggersDoNotMeetEachOther)
{
    world.StaticBox({-0.5f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    world.StaticBox({0.5f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    // A solid static box inside both triggers must stay silent too, as nothing here moves.
    world.StaticBox({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    world.Steps(5);
    Collect();
    EXPECT_TRUE(crossings.empty());
}

TEST_F(PhysicsTriggers, TriggerRidingABodyFollowsIt)
{
    const ColliderId wall = world.StaticBox({3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 2.0f});
    const auto ball = KinematicBall(-1.0f);
    ColliderDesc sensor;
    sensor.Shape = ShapeDesc::Sphere(0.5f);
    sensor.Trigger = true;
    const ColliderId sensorId = world.server.CreateCollider(sensor, ball.Body);
    // The wall's face is at x = 2.5. The sensor, radius 0.5, reaches it from x = 2.0, the ball
    // itself, radius 0.25, only from 2.25. Ending at 2.2 therefore leaves the sensor inside with
    // no exit, and the ball clear of the wall.
    Sweep(ball, -1.0f, 2.2f);
    const std::vector<Crossing> expected{{sensorId, wall, TriggerPhase::Enter}};
    EXPECT_EQ(crossings, expected);
}

struct RemovalCase {
    const char* Name;
    // A plain function pointer, so the lambdas given for it must not capture; the server, zone and
    // ball they need come as arguments.
    void (*Remove)(PhysicsServer&, ColliderId zone, const PhysicsTestWorld::Ball&);
};

class PhysicsTriggerRemoval : public PhysicsTriggers, public testing::WithParamInterface<RemovalCase> {};

TEST_P(PhysicsTriggerRemoval, LeavingByRemovalReportsExitOnce)
{
    const ColliderId zone = world.StaticBox({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const auto ball = KinematicBall(0.0f);
    world.Steps(2);
    Collect();
    // The ball starts inside the zone, so the enter has to be on record before the removal can be
    // tested.
    ASSERT_EQ(crossings.size(), 1u);

    GetParam().Remove(world.server, zone, ball);
    // Read before any further step: the exit must come from the removal call itself. The five
    // steps after it would show a second exit if the next update reported one again.
    ASSERT_EQ(world.server.GetTriggerEvents().size(), 1u) << "the exit is reported at once";
    world.Steps(5);
    Collect();
    const std::vector<Crossing> expected{{zone, ball.Collider, TriggerPhase::Enter},
                                         {zone, ball.Collider, TriggerPhase::Exit}};
    EXPECT_EQ(crossings, expected);
}

// Three cases take the ball out of the zone by disabling or destroying its collider or its body;
// the last changes the zone instead, which stops being a trigger with the ball still inside. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTriggerRemoval,
    testing::Values(
        RemovalCase{"ColliderDisabled",
                    [](PhysicsServer& s, ColliderId, const PhysicsTestWorld::Ball& b) {
                        s.SetColliderEnabled(b.Collider, false);
                    }},
        RemovalCase{"ColliderDestroyed", [](PhysicsServer& s, ColliderId,
                                            const PhysicsTestWorld::Ball& b) { s.DestroyCollider(b.Collider); }},
        RemovalCase{"BodyDestroyed",
                    [](PhysicsServer& s, ColliderId, const PhysicsTestWorld::Ball& b) { s.DestroyBody(b.Body); }},
        RemovalCase{"TriggerTurnedSolid", [](PhysicsServer& s, ColliderId zone,
                                             const PhysicsTestWorld::Ball&) { s.SetColliderTrigger(zone, false); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsTriggers, ReenabledInsideEntersAgain)
{
    const ColliderId zone = world.StaticBox({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const auto ball = KinematicBall(0.0f);
    world.Steps(2);
    world.server.SetColliderEnabled(zone, false);
    world.Steps(2);
    world.server.SetColliderEnabled(zone, true);
    world.Steps(2);
    // A single collection at the end suffices, because the events of all the steps are kept in
    // order until cleared.
    Collect();
    const std::vector<Crossing> expected{{zone, ball.Collider, TriggerPhase::Enter},
                                         {zone, ball.Collider, TriggerPhase::Exit},
                                         {zone, ball.Collider, TriggerPhase::Enter}};
    EXPECT_EQ(crossings, expected);
}

// The crossings of one step in a fixed order (those of different pairs may come in any).
std::vector<Crossing> Sorted(std::vector<Crossing> crossings)
{
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        // The trigger is not part of the sort key, so the order is only definite for lists about a
        // single trigger.
        return std::pair(a.Other.Key(), static_cast<int>(a.Phase)) <
               std::pair(b.Other.Key(), static_cast<int>(b.Phase));
    });
    return crossings;
}

// A pooled pickup put down elsewhere after resting long enough for Bullet to
// file it among the still objects: it leaves whoever stood in it at its old
// place, meets whoever stands at its new one, and rays find it only there.
TEST_F(PhysicsTriggers, APickupPutDownElsewhereMeetsWhatStandsThere)
{
    const ColliderId pickup = world.StaticBox({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    const auto first = KinematicBall(0.0f);
    const auto second = KinematicBall(6.0f);
    world.Steps(10);
    Collect();
    EXPECT_EQ(crossings, (std::vector<Crossing>{{pickup, first.Collider, TriggerPhase::Enter}}));
    // Moves the pickup to the second ball and then back to the first, so each ball is once the one
    // left and once the one met.
    for (const float x : {6.0f, 0.0f}) {
        const auto& left = x == 6.0f ? first : second;
        const auto& met = x == 6.0f ? second : first;
        crossings.clear();
        world.server.SetColliderPose(pickup, {x, 1.0f, 0.0f}, Quaternion::Identity());
        world.Steps(10);
        Collect();
        EXPECT_EQ(Sorted(crossings),
                  Sorted({{pickup, left.Collider, TriggerPhase::Exit}, {pickup, met.Collider, TriggerPhase::Enter}}))
            << "put down at x = " << x;
        QueryHit hit;
        // At z = 0.4 the ray passes beside the balls, whose radius is 0.25, but inside the pickup,
        // which reaches 0.5. The default filter lets a trigger be hit.
        EXPECT_TRUE(world.server.Raycast({x, 5.0f, 0.4f}, {0.0f, -1.0f, 0.0f}, 10.0f, hit) && hit.Collider == pickup)
            << "put down at x = " << x;
        // 6 - x is the place just left. This world has no ground, so a hit there could only be the
        // pickup's old position.
        EXPECT_FALSE(world.server.Raycast({6.0f - x, 5.0f, 0.4f}, {0.0f, -1.0f, 0.0f}, 10.0f, hit))
            << "put down at x = " << x;
    }
}

TEST_F(PhysicsTriggers, CharacterCapsuleEntersAPickup)
{
    const ColliderId pickup = world.StaticBox({3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    CharacterDesc desc;
    desc.Radius = 0.4f;
    desc.Height = 1.8f;
    // Half the height, which puts the capsule's foot at y = 0.
    desc.Centre = {0.0f, 0.9f, 0.0f};
    const CharacterId character = world.server.CreateCharacter(desc);
    for (int frame = 0; frame < 60; ++frame) {
        // Moves before the step, so that the step sees the new place. 60 moves of 0.1 make 6 m,
        // and the capsule overlaps the pickup from x = 2.1 to 3.9.
        world.server.MoveCharacter(character, {0.1f, 0.0f, 0.0f}, FixedStep);
        world.Steps(1);
        Collect();
    }
    const ColliderId capsule = world.server.GetCharacterCollider(character);
    const std::vector<Crossing> expected{{pickup, capsule, TriggerPhase::Enter}, {pickup, capsule, TriggerPhase::Exit}};
    EXPECT_EQ(crossings, expected);
}

} // namespace
} // namespace Engine::Tests
