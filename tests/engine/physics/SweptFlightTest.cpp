/*
 * Flies small spheres by sweeping them along their path and checks what they hit, pass, trigger
 * and push, and that queries find them where they are. The tests launch a shot with Projectile,
 * step the world a set number of times and then read the contact and trigger events, which pile up
 * in the server until they are cleared. A step lasts 0.02 s, so positions follow from speed times
 * steps: 10 steps at 10 m/s make 2 m.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Engine::Tests {
namespace {

// A projectile's body: one small sphere, no world gravity, flown by sweeps.
class SweptFlight : public testing::Test {
protected:
    SweptFlight() : world(GameLayers()) {}

    // Runs while world is still to be constructed, so it is static and touches no member.
    static PhysicsLayers GameLayers()
    {
        PhysicsLayers layers;
        layers.LoadFile(DataPath("physics/layers.json"));
        return layers;
    }
    // Gives a layer's index, as colliders take it; queries take a bit mask instead, which MaskOf
    // builds.
    int Layer(const char* name) const { return world.server.GetLayers().Index(name); }

    // Creates the body first, since the collider is attached to it by id, and sets the velocity
    // last. With gravity off the flight is a straight line unless a test turns gravity on.
    PhysicsTestWorld::Ball Projectile(const Vector3& position, const Vector3& velocity, float radius = 0.05f,
                                      const PhysicMaterial& material = {}, int layer = 0)
    {
        BodyDesc body;
        body.Position = position;
        body.Mass = 0.1f;
        body.UseGravity = false;
        body.SweptFlight = true;
        PhysicsTestWorld::Ball ball;
        ball.Body = world.server.CreateBody(body);
        ColliderDesc collider;
        collider.Shape = ShapeDesc::Sphere(radius);
        collider.Material = material;
        collider.Layer = layer;
        ball.Collider = world.server.CreateCollider(collider, ball.Body);
        world.server.SetVelocity(ball.Body, velocity);
        return ball;
    }

    // Contacts between the two colliders in the events so far.
    int Contacts(ColliderId a, ColliderId b) const
    {
        int count = 0;
        for (const ContactEvent& event : world.server.GetContactEvents()) {
            // Either collider may be reported as A, so both orders count as the same pair.
            count += (event.A == a && event.B == b) || (event.A == b && event.B == a) ? 1 : 0;
        }
        return count;
    }

    // Clears the events first, so that only contacts from these steps are counted.
    int StepCountingContacts(int steps, ColliderId a, ColliderId b)
    {
        world.server.ClearEvents();
        world.Steps(steps);
        return Contacts(a, b);
    }

    // Trigger events of the collider so far, as "enter"/"exit" words.
    std::vector<std::string> TriggerPhases(ColliderId collider) const
    {
        std::vector<std::string> phases;
        for (const TriggerEvent& event : world.server.GetTriggerEvents()) {
            // The collider may be the trigger or the one crossing it, so both partners of a
            // crossing see the same phases.
            if (event.A == collider || event.B == collider) {
                phases.push_back(event.Phase == TriggerPhase::Enter ? "enter" : "exit");
            }
        }
        return phases;
    }

    Vector3 Position(BodyId body) const { return world.server.GetBodyPosition(body); }

    PhysicsTestWorld world;
};

class SweptFlightSpeeds : public SweptFlight, public testing::WithParamInterface<float> {};

TEST_P(SweptFlightSpeeds, AThinWallStopsItAtAnySpeedWithOneContact)
{
    // The wall is 0.02 thick while a shot covers 0.6 m per step at 30 m/s and 40 m at 2000 m/s, so
    // checking only the end positions of a step would miss it.
    const ColliderId wall = world.StaticBox({5.0f, 0.0f, 0.0f}, {0.02f, 4.0f, 4.0f});
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {GetParam(), 0.0f, 0.0f});
    EXPECT_TRUE(world.server.IsFlyingSwept(shot.Body));
    // 60 steps give the slowest shot 36 m of flight, far more than the 5 m to the wall; a second
    // contact would mean that it was reported again after the stop.
    EXPECT_EQ(StepCountingContacts(60, shot.Collider, wall), 1);
    EXPECT_LT(Position(shot.Body).x, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SweptFlightSpeeds, testing::Values(30.0f, 120.0f, 400.0f, 2000.0f));

TEST_F(SweptFlight, ABouncyOneKeepsItsSpeedBetweenTwoWallsAndHitsEachInTurn)
{
    const ColliderId left = world.StaticBox({-3.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const ColliderId right = world.StaticBox({3.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, 0.1f, BouncyMaterial());
    std::string walls;
    for (int i = 0; i < 100; ++i) {
        world.server.ClearEvents();
        world.Steps(1);
        // Adds one letter for each contact. At 1 m per step the shot cannot cross the 5.6 m gap
        // within a step, so writing R before L cannot swap two hits.
        walls += std::string(Contacts(shot.Collider, right), 'R') + std::string(Contacts(shot.Collider, left), 'L');
        EXPECT_NEAR(world.server.GetVelocity(shot.Body).Magnitude(), 50.0f, 1e-3f);
        // The walls' inner faces are at 2.9 on either side, and the centre must not get past them
        // even in the step of a bounce.
        EXPECT_LT(std::fabs(Position(shot.Body).x), 2.9f);
    }
    // 2 s at 50 m/s over a 5.6 m gap: 17 or 18 crossings.
    EXPECT_EQ(walls.substr(0, 6), "RLRLRL");
    // The first wall is 2.8 m away, half a gap, and the remaining 97.2 m hold 17 more gaps of 5.6
    // m, which makes 18 hits; one fewer is accepted.
    EXPECT_GE(walls.size(), 17u);
    EXPECT_LE(walls.size(), 18u);
}

TEST_F(SweptFlight, PassesWhatItsLayerDoesNotMeet)
{
    world.StaticBox({2.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f}, false, Layer("Bush"));
    const ColliderId wall = world.StaticBox({4.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f}, false, Layer("Wall"));
    // The loaded layer table decides who meets whom: the shot must fly through the Bush box at x =
    // 2 and still hit the Wall box at 4. Ten steps of 0.8 m are enough to reach both.
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}, 0.05f, {}, Layer("Projectile"));
    EXPECT_EQ(StepCountingContacts(10, shot.Collider, wall), 1);
    EXPECT_GT(Position(shot.Body).x, 2.0f);
}

TEST_F(SweptFlight, PassesAnIgnoredWallAndStopsAtTheNext)
{
    const ColliderId first = world.StaticBox({2.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const ColliderId second = world.StaticBox({4.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f});
    world.server.IgnoreCollision(shot.Collider, first);
    EXPECT_EQ(StepCountingContacts(10, shot.Collider, first), 0);
    EXPECT_GT(Position(shot.Body).x, 2.0f);
    // Unhindered it would be at x = 8 by now, so a place between 2 and 4 shows that the second
    // wall stopped it.
    EXPECT_LT(Position(shot.Body).x, 4.0f);
    EXPECT_NE(first, second);
}

TEST_F(SweptFlight, EntersAndLeavesATriggerItFliesThrough)
{
    // The zone spans x = 2 to 4.
    const ColliderId zone = world.StaticBox({3.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f});
    world.Steps(7); // 2.8 m: inside
    EXPECT_EQ(TriggerPhases(zone), (std::vector<std::string>{"enter"}));
    world.Steps(5); // 4.8 m: out again
    // The events were not cleared in between, so the earlier enter is still listed.
    EXPECT_EQ(TriggerPhases(zone), (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(TriggerPhases(shot.Collider).size(), 2u);
}

TEST_F(SweptFlight, QueriesFindItWhereItHasFlown)
{
    const auto shot = Projectile({0.0f, 1.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.2f);
    world.Steps(10); // at x = 2
    std::vector<ColliderId> found;
    EXPECT_EQ(world.server.OverlapSphere({2.0f, 1.0f, 0.5f}, 0.5f, found), 1);
    EXPECT_EQ(found.front(), shot.Collider);
    // The launch point must be empty again, or the query would be using a stale position.
    EXPECT_EQ(world.server.OverlapSphere({0.0f, 1.0f, 0.0f}, 0.5f, found), 0);
    QueryHit hit;
    ASSERT_TRUE(world.server.Raycast({2.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, hit));
    EXPECT_EQ(hit.Collider, shot.Collider);
    EXPECT_NEAR(hit.Point.y, 1.2f, 1e-3f);
    ASSERT_TRUE(world.server.SphereCast({2.0f, 1.0f, -5.0f}, 0.1f, {0.0f, 0.0f, 1.0f}, 10.0f, hit));
    EXPECT_EQ(hit.Collider, shot.Collider);
    // The centre starts 5 m away and stops one radius of each sphere short: 5 - 0.2 - 0.1 = 4.7.
    EXPECT_NEAR(hit.Distance, 4.7f, 1e-2f);
    std::vector<QueryHit> hits;
    // One hit, so a flying shot is not listed twice.
    EXPECT_EQ(world.server.RaycastAll({-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, hits), 1);
    const QueryFilter groundOnly{world.server.GetLayers().MaskOf({"Ground"}), true};
    EXPECT_EQ(world.server.OverlapSphere({2.0f, 1.0f, 0.0f}, 0.5f, found, groundOnly), 0);
}

// As a pool keeps its idle shots: switched off, held still and out of every
// query; switched on, found again where it is, held or flying.
TEST_F(SweptFlight, QueriesSkipItWhileSwitchedOffAndFindItOnceOn)
{
    const auto shot = Projectile({0.0f, 1.0f, 0.0f}, {}, 0.2f);
    const auto other = Projectile({3.0f, 1.0f, 0.0f}, {}, 0.2f);
    // Casts anew on each call, so it shows the state at that moment.
    const auto hitsAlongX = [&] {
        std::vector<QueryHit> hits;
        world.server.RaycastAll({-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, hits);
        std::vector<ColliderId> colliders;
        for (const QueryHit& hit : hits) {
            colliders.push_back(hit.Collider);
        }
        return colliders;
    };
    EXPECT_EQ(hitsAlongX().size(), 2u);

    world.server.SetColliderEnabled(shot.Collider, false);
    world.server.SetKinematic(shot.Body, true);
    world.Steps(2);
    // Disabled and kinematic, the shot must stay hidden through the steps as well, while its
    // neighbour at x = 3 is still found.
    EXPECT_EQ(hitsAlongX(), std::vector<ColliderId>{other.Collider});
    std::vector<ColliderId> found;
    EXPECT_EQ(world.server.OverlapSphere({0.0f, 1.0f, 0.0f}, 0.5f, found), 0);

    world.server.SetColliderEnabled(shot.Collider, true);
    // A kinematic body does not fly swept, so here the shot has to be found as a held body; below
    // it has to be found in flight.
    EXPECT_EQ(hitsAlongX().size(), 2u) << "held still, switched on";
    world.server.SetKinematic(shot.Body, false);
    world.server.SetVelocity(shot.Body, {0.0f, 0.0f, 10.0f});
    world.Steps(10); // at z = 2
    EXPECT_EQ(world.server.OverlapSphere({0.0f, 1.0f, 2.0f}, 0.5f, found), 1);
    EXPECT_EQ(found.front(), shot.Collider);
}

TEST_F(SweptFlight, FallsUnderGravityAndStopsOnTheGround)
{
    world.Ground();
    const auto shot = Projectile({0.0f, 20.0f, 0.0f}, {0.0f, -80.0f, 0.0f});
    world.server.SetUseGravity(shot.Body, true);
    // At 1.6 m per step or more the ground is reached in about 12 steps; the rest check that the
    // shot stays there, its centre one radius above the surface, and does not fall asleep.
    world.Steps(30);
    EXPECT_NEAR(Position(shot.Body).y, 0.05f, 0.01f);
    EXPECT_FALSE(world.server.IsSleeping(shot.Body));
}

TEST_F(SweptFlight, PushesADynamicBodyItHits)
{
    world.Ground();
    const auto crate = world.DynamicSphere({3.0f, 0.5f, 0.0f}, 0.5f);
    // Lets the sphere settle before the shot, so that its later speed along x comes from the hit.
    world.Steps(20);
    const auto shot = Projectile({0.0f, 0.5f, 0.0f}, {60.0f, 0.0f, 0.0f});
    EXPECT_EQ(StepCountingContacts(5, shot.Collider, crate.Collider), 1);
    EXPECT_GT(world.server.GetVelocity(crate.Body).x, 0.1f);
}

TEST_F(SweptFlight, LaunchedInsideAWallHitsItAtOnce)
{
    const ColliderId wall = world.StaticBox({0.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f});
    // The wall reaches from x = -0.5 to 0.5, so the shot starts inside it. One step of 0.6 m would
    // carry it out at 0.8, so the contact has to come in the first step.
    const auto shot = Projectile({0.2f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f});
    EXPECT_EQ(StepCountingContacts(1, shot.Collider, wall), 1);
}

TEST_F(SweptFlight, OnlyADynamicBodyFliesSweptAndSwitchingBackKeepsItsPlace)
{
    const auto shot = Projectile({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    world.Steps(5);
    world.server.SetKinematic(shot.Body, true);
    EXPECT_FALSE(world.server.IsFlyingSwept(shot.Body));
    world.Steps(5);
    // Five steps of 0.2 m brought it to x = 1, and the five kinematic steps after that must not
    // move it.
    EXPECT_NEAR(Position(shot.Body).x, 1.0f, 1e-4f);
    world.server.SetKinematic(shot.Body, false);
    // The swept setting outlasts the kinematic spell and takes effect again without being set
    // anew.
    EXPECT_TRUE(world.server.IsFlyingSwept(shot.Body));
    world.server.SetSweptFlight(shot.Body, false);
    EXPECT_FALSE(world.server.IsFlyingSwept(shot.Body));
    // A rigid body again, seen by the broadphase where it is.
    std::vector<ColliderId> found;
    EXPECT_EQ(world.server.OverlapSphere({1.0f, 0.0f, 0.0f}, 0.2f, found), 1);
}

} // namespace
} // namespace Engine::Tests
