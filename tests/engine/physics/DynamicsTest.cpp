/*
 * Checks how single bodies move: falling, own gravity, force modes, kinematic switching, frozen
 * rotation, fast projectiles, bouncing and handles of destroyed bodies. Tests build a small world,
 * set the body up through the server, step it and compare the outcome with values worked out by
 * hand. The expected numbers rest on a step of 0.02 s, so 50 steps are one second. Gravity, forces
 * and fast projectiles are parameterised, with the cases listed after each test.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Tests {
namespace {

TEST(PhysicsDynamics, BallFallsAndRestsOnTheGround)
{
    PhysicsTestWorld world;
    world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 3.0f, 0.0f}, 0.5f);

    // Half a second of free fall covers roughly 1.2 m, which takes the ball from 3 to below 2.
    world.Steps(25);
    EXPECT_LT(world.server.GetBodyPosition(ball.Body).y, 2.0f) << "it falls";
    world.Steps(200);

    const Vector3 rest = world.server.GetBodyPosition(ball.Body);
    // The ground's top is at y = 0, so a resting centre sits one radius above it.
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    EXPECT_NEAR(rest.x, 0.0f, 1e-3f);
    EXPECT_LT(world.server.GetVelocity(ball.Body).Magnitude(), 0.05f);
}

TEST(PhysicsDynamics, WorldGravityIsTheGamesDefault)
{
    PhysicsTestWorld world;
    EXPECT_EQ(world.server.GetGravity(), Vector3(0.0f, -9.81f, 0.0f));
    // There is no ground in this world, so nothing can stop the fall during that second.
    const auto ball = world.DynamicSphere({0.0f, 100.0f, 0.0f}, 0.5f);
    world.Steps(50); // one second
    EXPECT_NEAR(world.server.GetVelocity(ball.Body).y, -9.81f, 0.01f);
}

struct GravityCase {
    const char* Name;
    bool UseGravity;
    Vector3 Extra;
    // Signed along y, so falling is negative.
    float ExpectedVerticalSpeedAfterOneSecond;
};

class PhysicsGravity : public testing::TestWithParam<GravityCase> {};

TEST_P(PhysicsGravity, OwnGravityAddsToTheWorlds)
{
    const GravityCase& c = GetParam();
    PhysicsTestWorld world;
    const auto ball = world.DynamicSphere({0.0f, 100.0f, 0.0f}, 0.2f);
    world.server.SetUseGravity(ball.Body, c.UseGravity);
    // Extra gravity is an acceleration on top of the world's and still acts with UseGravity off,
    // as the OwnOnly case shows.
    world.server.SetExtraGravity(ball.Body, c.Extra);
    world.Steps(50);
    EXPECT_NEAR(world.server.GetVelocity(ball.Body).y, c.ExpectedVerticalSpeedAfterOneSecond, 0.01f);
}

// Speeds after one second equal the summed accelerations: Both gives -9.81 - 20 = -29.81.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsGravity,
                         testing::Values(GravityCase{"WorldOnly", true, {}, -9.81f},
                                         GravityCase{"NoGravity", false, {}, 0.0f},
                                         GravityCase{"OwnOnly", false, {0.0f, -20.0f, 0.0f}, -20.0f},
                                         GravityCase{"Both", true, {0.0f, -20.0f, 0.0f}, -29.81f}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ForceCase {
    const char* Name;
    ForceMode Mode;
    float Mass;
    Vector3 Applied;
    Vector3 ExpectedVelocity; // after one step without gravity
};

class PhysicsForces : public testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForces, ForceModesChangeVelocityAsTheyShould)
{
    const ForceCase& c = GetParam();
    PhysicsTestWorld world;
    const auto ball = world.DynamicSphere({0.0f, 10.0f, 0.0f}, 0.2f);
    // With gravity on, the step would add about -0.2 to the vertical speed and hide the effect
    // measured here.
    world.server.SetUseGravity(ball.Body, false);
    world.server.SetMass(ball.Body, c.Mass);
    world.server.AddForce(ball.Body, c.Applied, c.Mode);
    world.Steps(1);
    const Vector3 velocity = world.server.GetVelocity(ball.Body);
    EXPECT_NEAR(velocity.x, c.ExpectedVelocity.x, 1e-4f);
    EXPECT_NEAR(velocity.y, c.ExpectedVelocity.y, 1e-4f);
    EXPECT_NEAR(velocity.z, c.ExpectedVelocity.z, 1e-4f);
}

// For 10 applied to a mass of 2 over 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration ignores
// mass and gives 10 * 0.02 = 0.2, Impulse ignores time and gives 10 / 2 = 5. VelocityChange
// ignores both, so 24 stays 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsForces,
    testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, {10.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}},
                    ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, {10.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}},
                    ForceCase{"Impulse", ForceMode::Impulse, 2.0f, {10.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
                    ForceCase{
                        "VelocityChange", ForceMode::VelocityChange, 2.0f, {0.0f, 0.0f, 24.0f}, {0.0f, 0.0f, 24.0f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PhysicsDynamics, KinematicBodyIgnoresGravityAndForcesAndResumesWhenDynamic)
{
    PhysicsTestWorld world;
    const auto ball = world.DynamicSphere({0.0f, 10.0f, 0.0f}, 0.2f);
    world.server.SetKinematic(ball.Body, true);
    world.server.AddForce(ball.Body, {0.0f, 0.0f, 50.0f}, ForceMode::VelocityChange);
    world.Steps(20);
    // Compared exactly, since a kinematic body must not drift at all.
    EXPECT_EQ(world.server.GetBodyPosition(ball.Body), Vector3(0.0f, 10.0f, 0.0f));

    world.server.SetKinematic(ball.Body, false);
    world.server.AddForce(ball.Body, {0.0f, 0.0f, 5.0f}, ForceMode::VelocityChange);
    world.Steps(10);
    EXPECT_LT(world.server.GetBodyPosition(ball.Body).y, 10.0f);
    // Ten steps at 5 m/s make 1 m. Had the push of 50 given while kinematic been stored, the ball
    // would be about 10 m further along.
    EXPECT_NEAR(world.server.GetBodyPosition(ball.Body).z, 1.0f, 1e-3f);
}

TEST(PhysicsDynamics, KinematicBodyMovedByPoseReportsItsVelocity)
{
    PhysicsTestWorld world;
    const auto box = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.5f);
    world.server.SetKinematic(box.Body, true);
    world.Steps(1);
    // Moving 0.1 m within one 0.02 s step means 5 m/s. The velocity is readable straight after the
    // pose is set, with no step between.
    world.server.SetBodyPose(box.Body, {0.1f, 1.0f, 0.0f}, Quaternion::Identity());
    EXPECT_NEAR(world.server.GetVelocity(box.Body).x, 5.0f, 1e-3f);
}

TEST(PhysicsDynamics, FrozenRotationKeepsTheBodyUpright)
{
    PhysicsTestWorld world;
    world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 0.5f, 0.0f}, 0.5f);
    // Without this, friction with the ground could set the sliding ball rolling. With all axes
    // frozen, rotation and spin stay exactly at their starting values.
    world.server.SetFreezeRotation(ball.Body, FreezeRotationAll);
    world.server.AddForce(ball.Body, {3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    world.Steps(50);
    EXPECT_EQ(world.server.GetBodyRotation(ball.Body), Quaternion::Identity());
    EXPECT_EQ(world.server.GetAngularVelocity(ball.Body), Vector3::Zero());
}

struct TunnelCase {
    const char* Name;
    float Speed;
    float Radius;
    CollisionDetectionMode Mode;
};

class PhysicsTunnelling : public testing::TestWithParam<TunnelCase> {};

// A 0.2 m wall at x = 10 and projectiles flying at it along x from the origin.
TEST_P(PhysicsTunnelling, FastProjectileStopsAtAThinWall)
{
    const TunnelCase& c = GetParam();
    PhysicsTestWorld world;
    // The wall is 0.2 m thick around x = 10, so its near face is at 9.9. A centre beyond that has
    // entered the wall.
    const ColliderId wall = world.StaticBox({10.0f, 1.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, c.Radius, {}, 0, c.Mode);
    world.server.SetUseGravity(ball.Body, false);
    world.server.AddForce(ball.Body, {c.Speed, 0.0f, 0.0f}, ForceMode::VelocityChange);

    bool hitWall = false;
    // Ends at the first contact. The slowest case needs about 17 steps to arrive, so 100 leaves
    // plenty of room.
    for (int step = 0; step < 100 && !hitWall; ++step) {
        world.Steps(1);
        for (const ContactEvent& contact : world.server.GetContactEvents()) {
            // The wall may be either side of the contact, so both are compared.
            hitWall = hitWall || contact.A == wall || contact.B == wall;
        }
        world.server.ClearEvents();
        // Checked after every step, so a ball that got through can't go unnoticed by coming back
        // later.
        ASSERT_LT(world.server.GetBodyPosition(ball.Body).x, 9.9f) << "passed the wall at step " << step;
    }
    EXPECT_TRUE(hitWall);
    // Touching the wall isn't enough; the ball must not work its way through in the second after
    // the hit either.
    world.Steps(50);
    EXPECT_LT(world.server.GetBodyPosition(ball.Body).x, 9.9f);
}

// At 60 m/s a ball moves 1.2 m a step, six times the wall's thickness, and at 30 m/s still three
// times.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTunnelling,
    testing::Values(TunnelCase{"Continuous30", 30.0f, 0.15f, CollisionDetectionMode::Continuous},
                    TunnelCase{"ContinuousDynamic60Small", 60.0f, 0.1f, CollisionDetectionMode::ContinuousDynamic},
                    TunnelCase{"ContinuousDynamic60", 60.0f, 0.2f, CollisionDetectionMode::ContinuousDynamic},
                    TunnelCase{"Speculative60", 60.0f, 0.1f, CollisionDetectionMode::ContinuousSpeculative}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PhysicsDynamics, DiscreteDetectionLetsAFastSmallBallThrough)
{
    // The reason the modes exist: without a sweep the ball skips the wall.
    PhysicsTestWorld world;
    world.StaticBox({10.0f, 1.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.1f);
    world.server.SetUseGravity(ball.Body, false);
    // The centre goes from 9.6 after eight steps to 10.8 after nine, and at neither place does the
    // 0.1 m ball touch the wall between 9.9 and 10.1.
    world.server.AddForce(ball.Body, {60.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    world.Steps(20);
    EXPECT_GT(world.server.GetBodyPosition(ball.Body).x, 10.0f);
}

TEST(PhysicsDynamics, BouncyBallKeepsBouncing)
{
    PhysicsTestWorld world;
    world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 3.0f, 0.0f}, 0.25f, BouncyMaterial());

    int bounces = 0;
    float lastApex = 0.0f;
    float previousVy = 0.0f;
    // Twenty seconds. Falling 2.75 m takes about 0.75 s, so a loss-free bounce repeats every 1.5 s
    // or so, giving roughly 13 bounces.
    for (int step = 0; step < 50 * 20; ++step) {
        world.Steps(1);
        const float vy = world.server.GetVelocity(ball.Body).y;
        // A bounce is a change from falling to rising between two steps. previousVy starts at 0,
        // so the first step of the fall counts as neither a bounce nor an apex.
        if (previousVy < 0.0f && vy > 0.0f) {
            ++bounces;
        }
        // The top of the arc is where rising ends. Each apex overwrites the last, leaving the
        // latest one for the check below.
        if (previousVy > 0.0f && vy <= 0.0f) {
            lastApex = world.server.GetBodyPosition(ball.Body).y;
        }
        previousVy = vy;
    }
    EXPECT_GT(bounces, 10);
    EXPECT_GT(lastApex, 2.0f) << "after 20 s it still bounces most of the way up";
}

TEST(PhysicsDynamics, RicochetKeepsItsSpeedOffAWall)
{
    PhysicsTestWorld world;
    world.StaticBox({10.0f, 1.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    const auto ball =
        world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.1f, BouncyMaterial(), 0, CollisionDetectionMode::ContinuousDynamic);
    world.server.SetUseGravity(ball.Body, false);
    world.server.AddForce(ball.Body, {40.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // The ball reaches the wall after about 0.25 s, so by 0.6 s it's well on its way back.
    world.Steps(30);
    const Vector3 velocity = world.server.GetVelocity(ball.Body);
    // The sign shows the reversal and the size shows how little speed the bounce may cost: at most
    // 1 of 40 m/s.
    EXPECT_NEAR(velocity.x, -40.0f, 1.0f);
    EXPECT_LT(world.server.GetBodyPosition(ball.Body).x, 9.9f);
}

TEST(PhysicsDynamics, StaleHandlesAreIgnored)
{
    PhysicsTestWorld world;
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.2f);
    world.server.DestroyBody(ball.Body);
    EXPECT_FALSE(world.server.IsAlive(ball.Body));
    EXPECT_TRUE(world.server.IsAlive(ball.Collider)) << "the collider stays, as a static one";
    // Setting through a dead handle does nothing, and reading through one gives zero rather than
    // throwing.
    world.server.SetVelocity(ball.Body, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.server.GetVelocity(ball.Body), Vector3::Zero());

    const auto other = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.2f);
    EXPECT_EQ(other.Body.Index, ball.Body.Index) << "the slot is reused";
    // Same index, yet the handles differ. That difference keeps the old handle from reaching the
    // new body in the reused slot.
    EXPECT_NE(other.Body, ball.Body);
    EXPECT_FALSE(world.server.IsAlive(ball.Body));
}

} // namespace
} // namespace Engine::Tests
