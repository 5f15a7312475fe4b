/*
 * Checks how a capsule character moves through a physics world: sliding, stopping, being pushed
 * out, landing, and being hit by projectiles. The fixture lays the ground, then a test adds
 * obstacles and capsules and drives them with MoveCharacter, which takes a displacement and a time
 * step. Results are read back from the server by character id as position, flags, velocity and
 * bumps. Expected positions follow from the obstacle's face less the capsule's radius of 0.5.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Tests {
namespace {

class PhysicsCharacterMotion : public testing::Test {
protected:
    PhysicsCharacterMotion() { world.Ground(); }

    // The centre sits 1 m above Position and the height is 2 m, so Position is the point between
    // the feet and a capsule at y = 0 stands exactly on the ground.
    CharacterId Capsule(const Vector3& position)
    {
        CharacterDesc desc;
        desc.Position = position;
        desc.Radius = 0.5f;
        desc.Height = 2.0f;
        desc.Centre = {0.0f, 1.0f, 0.0f};
        return world.server.CreateCharacter(desc);
    }

    // Walks at `speed` along `direction` for a number of 0.02 s frames.
    void Walk(CharacterId character, const Vector3& direction, float speed, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // MoveCharacter wants a displacement, not a velocity: at 5 m/s each 0.02 s frame moves
            // 0.1 m. Normalizing lets callers pass a diagonal such as (1, 0, 1) without walking
            // faster.
            world.server.MoveCharacter(character, direction.Normalized() * speed * FixedStep, FixedStep);
        }
    }

    PhysicsTestWorld world;
};

TEST_F(PhysicsCharacterMotion, WalksFreelyOnFlatGroundAtItsHeight)
{
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    Walk(character, {1.0f, 0.0f, 1.0f}, 5.0f, 100);
    const Vector3 position = world.server.GetCharacterPosition(character);
    // A hundred frames last 2 s, so the walk is 10 m long and each axis gets 10 / sqrt(2), about
    // 7.07.
    EXPECT_NEAR(position.x, 5.0f / std::sqrt(2.0f) * 2.0f, 1e-3f);
    EXPECT_NEAR(position.z, 5.0f / std::sqrt(2.0f) * 2.0f, 1e-3f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_NEAR(world.server.GetCharacterVelocity(character).Magnitude(), 5.0f, 1e-3f);
    EXPECT_TRUE(world.server.GetCharacterBumps(character).empty());
}

TEST_F(PhysicsCharacterMotion, SlidesAlongAWallMetAtAnAngle)
{
    // A wall along z whose face is at x = 3.
    const ColliderId wall = world.StaticBox({3.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f});
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    const Vector3 direction = Vector3(1.0f, 0.0f, 1.0f).Normalized();
    // Unhindered, one second would carry it about 3.54 m along x, past the 2.5 m where its side
    // meets the face, so it is touching the wall by the end.
    Walk(character, direction, 5.0f, 50);
    ASSERT_FALSE(world.server.GetCharacterBumps(character).empty());
    EXPECT_EQ(world.server.GetCharacterBumps(character).front().Collider, wall);
    // The bump normal points from the wall back toward the character.
    EXPECT_NEAR(world.server.GetCharacterBumps(character).front().Normal.x, -1.0f, 1e-3f);
    EXPECT_TRUE((world.server.GetCharacterFlags(character) & MotionSides) != 0);

    const Vector3 before = world.server.GetCharacterPosition(character);
    Walk(character, direction, 5.0f, 50);
    const Vector3 after = world.server.GetCharacterPosition(character);
    EXPECT_NEAR(after.x, 2.5f, 0.02f) << "kept out of the wall by its radius";
    // A free walk would gain about 3.54 m along z in this second; at least 2.1 m is required, so
    // sticking to the wall fails.
    EXPECT_GT(after.z - before.z, 3.0f * 0.7f) << "the along-wall part of the walk is kept";
    EXPECT_EQ(after.y, 0.0f);
}

TEST_F(PhysicsCharacterMotion, DoesNotPassThroughAnotherCapsule)
{
    const CharacterId mover = Capsule({0.0f, 0.0f, 0.0f});
    const CharacterId other = Capsule({3.0f, 0.0f, 0.0f});
    Walk(mover, {1.0f, 0.0f, 0.0f}, 7.0f, 100);
    const Vector3 position = world.server.GetCharacterPosition(mover);
    // The two radii add up to 1 m, so the mover must stop at 3 - 1 = 2, although its walk is 14 m
    // long.
    EXPECT_LE(position.x, 2.0f + 1e-3f);
    EXPECT_GT(position.x, 1.9f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_EQ(world.server.GetCharacterPosition(other), Vector3(3.0f, 0.0f, 0.0f)) << "it is not pushed";
    ASSERT_FALSE(world.server.GetCharacterBumps(mover).empty());
    EXPECT_EQ(world.server.GetCharacterBumps(mover).front().Collider, world.server.GetCharacterCollider(other));
}

TEST_F(PhysicsCharacterMotion, SlidesRoundAnotherCapsuleMetOffCentre)
{
    // The 0.3 m offset is less than the combined radii of 1 m, so the capsules do meet, but the
    // contact normal has a sideways part to slide along.
    Capsule({3.0f, 0.0f, 0.3f});
    const CharacterId mover = Capsule({0.0f, 0.0f, 0.0f});
    Walk(mover, {1.0f, 0.0f, 0.0f}, 5.0f, 100);
    const Vector3 position = world.server.GetCharacterPosition(mover);
    // The other capsule stops mattering at about x = 4, so a position past 5 means the mover has
    // left it behind.
    EXPECT_GT(position.x, 5.0f) << "it got round";
    EXPECT_EQ(position.y, 0.0f);
}

TEST_F(PhysicsCharacterMotion, FastMoveDoesNotTunnelThroughAThinWall)
{
    world.StaticBox({2.0f, 1.0f, 0.0f}, {0.1f, 2.0f, 10.0f});
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    // The whole 10 m is one move, so testing only the end position would miss a wall 0.1 m thick.
    // Its near face is at 1.95, which puts the limit at 1.95 - 0.5 = 1.45.
    world.server.MoveCharacter(character, {10.0f, 0.0f, 0.0f}, FixedStep);
    EXPECT_LT(world.server.GetCharacterPosition(character).x, 1.45f + 1e-3f);
}

TEST_F(PhysicsCharacterMotion, PushedOutWhenPlacedOverlappingAWall)
{
    world.StaticBox({0.8f, 1.0f, 0.0f}, {1.0f, 2.0f, 10.0f});
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    // A zero move is enough to resolve an overlap. The wall's face is at x = 0.3 and the capsule
    // reaches 0.5, so it has to back off to -0.2.
    world.server.MoveCharacter(character, Vector3::Zero(), FixedStep);
    EXPECT_NEAR(world.server.GetCharacterPosition(character).x, -0.2f, 0.01f);
}

TEST_F(PhysicsCharacterMotion, MovingDownOntoTheGroundMakesItGrounded)
{
    const CharacterId character = Capsule({0.0f, 1.0f, 0.0f});
    // The move asks for 2 m down with only 1 m of air below, so the ground has to cut it short.
    world.server.MoveCharacter(character, {0.0f, -2.0f, 0.0f}, FixedStep);
    EXPECT_TRUE(world.server.IsGrounded(character));
    EXPECT_NEAR(world.server.GetCharacterPosition(character).y, 0.0f, 0.02f);
}

TEST_F(PhysicsCharacterMotion, DynamicBodiesAndTriggersDoNotBlockIt)
{
    world.StaticBox({1.5f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f}, true);
    const auto ball = world.DynamicSphere({3.0f, 1.0f, 0.0f}, 0.3f);
    world.server.SetUseGravity(ball.Body, false);
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    Walk(character, {1.0f, 0.0f, 0.0f}, 5.0f, 50);
    // Fifty frames at 5 m/s make exactly 5 m, with both the box at 1.5 and the ball at 3 on the
    // way, so any hindrance would show as a shortfall.
    EXPECT_NEAR(world.server.GetCharacterPosition(character).x, 5.0f, 1e-3f);
}

TEST_F(PhysicsCharacterMotion, DisabledCapsuleMovesWithoutCollisions)
{
    world.StaticBox({2.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 10.0f});
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    // Disabling the collider turns off blocking but not movement: the 4 m move goes straight
    // through the box at x = 2.
    world.server.SetColliderEnabled(world.server.GetCharacterCollider(character), false);
    world.server.MoveCharacter(character, {4.0f, 0.0f, 0.0f}, FixedStep);
    EXPECT_NEAR(world.server.GetCharacterPosition(character).x, 4.0f, 1e-4f);
}

TEST_F(PhysicsCharacterMotion, ProjectileHitsTheCapsule)
{
    const CharacterId character = Capsule({5.0f, 0.0f, 0.0f});
    const auto shot = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.1f, {}, 0, CollisionDetectionMode::ContinuousDynamic);
    world.server.SetUseGravity(shot.Body, false);
    world.server.AddForce(shot.Body, {40.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    world.Steps(15);
    ASSERT_EQ(world.server.GetContactEvents().size(), 1u);
    const ContactEvent& contact = world.server.GetContactEvents().front();
    EXPECT_EQ(contact.A, world.server.GetCharacterCollider(character));
    // The capsule's near side is at 5 - 0.5 = 4.5, and the sphere flies at y = 1, the height of
    // the capsule's straight middle part.
    EXPECT_NEAR(contact.Points[0].Point.x, 4.5f, 0.05f);
    // The hit leaves the character where it was; it moves through MoveCharacter, not by impact.
    EXPECT_EQ(world.server.GetCharacterPosition(character), Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(PhysicsCharacterMotion, ASweptProjectileHitsTheCapsuleToo)
{
    const CharacterId character = Capsule({5.0f, 0.0f, 0.0f});
    const auto shot = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.1f);
    world.server.SetUseGravity(shot.Body, false);
    world.server.SetSweptFlight(shot.Body, true);
    // At 300 m/s the sphere covers 6 m in 0.02 s, enough to go from x = 0 past the capsule's far
    // side at 5.5 in one step. Checking end positions alone would miss it.
    world.server.AddForce(shot.Body, {300.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    world.Steps(15);
    ASSERT_EQ(world.server.GetContactEvents().size(), 1u);
    const ContactEvent& contact = world.server.GetContactEvents().front();
    EXPECT_EQ(contact.A, world.server.GetCharacterCollider(character));
    EXPECT_NEAR(contact.Points[0].Point.x, 4.5f, 0.01f);
}

// What may come to overlap a capsule that stands still.
enum class Arrival { StaticBox, KinematicBody, OtherCapsule };

// Runs the same check for each kind of arrival, with a fresh world every time.
class StandingCapsule : public PhysicsCharacterMotion, public testing::WithParamInterface<Arrival> {
protected:
    void Arrive(Arrival arrival)
    {
        // The static box is 0.5 wide, so its near face is at 0.45 and overlaps the capsule's side
        // at 0.5 by only 0.05. That is why the test asks for a push just beyond -0.04.
        const Vector3 overlapping{0.7f, 1.0f, 0.0f};
        if (arrival == Arrival::StaticBox) {
            world.StaticBox(overlapping, {0.5f, 2.0f, 0.5f});
        } else if (arrival == Arrival::KinematicBody) {
            BodyDesc desc;
            desc.Position = {5.0f, 1.0f, 0.0f};
            desc.Kinematic = true;
            ColliderDesc box;
            box.Shape = ShapeDesc::Box({0.5f, 2.0f, 0.5f});
            const BodyId body = world.server.CreateBody(desc);
            world.server.CreateCollider(box, body);
            // The body first exists far away during a move of the standing capsule. The overlap
            // then comes from moving a known collider rather than from creating one.
            world.server.MoveCharacter(standing, Vector3::Zero(), FixedStep);
            world.server.SetBodyPose(body, overlapping, Quaternion::Identity());
        } else {
            const CharacterId other = Capsule({5.0f, 0.0f, 0.0f});
            world.server.MoveCharacter(standing, Vector3::Zero(), FixedStep);
            // Axes 0.8 apart are less than the combined radii of 1 m, so the capsules overlap by
            // 0.2.
            world.server.SetCharacterPosition(other, {0.8f, 0.0f, 0.0f});
        }
    }

    // Initialized after the base fixture's constructor has run, so the ground already exists when
    // this capsule is created.
    CharacterId standing = Capsule({0.0f, 0.0f, 0.0f});
};

TEST_P(StandingCapsule, IsPushedOutOfWhatArrivesWhereItStands)
{
    // Several idle moves let the capsule settle with nothing around it; a mover that kept relying
    // on that earlier finding would miss the arrival.
    for (int i = 0; i < 5; ++i) {
        world.server.MoveCharacter(standing, Vector3::Zero(), FixedStep);
    }
    Arrive(GetParam());
    world.server.MoveCharacter(standing, Vector3::Zero(), FixedStep);
    EXPECT_LT(world.server.GetCharacterPosition(standing).x, -0.04f);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, StandingCapsule,
                         testing::Values(Arrival::StaticBox, Arrival::KinematicBody, Arrival::OtherCapsule));

TEST_F(PhysicsCharacterMotion, AStandingCapsuleWithNothingNearStaysPutAndReportsNothing)
{
    const CharacterId character = Capsule({0.0f, 0.0f, 0.0f});
    world.server.MoveCharacter(character, {0.1f, -0.1f, 0.0f}, FixedStep);
    world.StaticBox({10.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    const MotionResult result = world.server.MoveCharacter(character, Vector3::Zero(), FixedStep);
    // Even with the ground underfoot, a zero move that meets nothing new reports no flags, so
    // MotionNone here does not mean the capsule is in the air.
    EXPECT_EQ(result.Flags, MotionNone);
    EXPECT_EQ(result.Velocity, Vector3::Zero());
    EXPECT_NEAR(result.Position.x, 0.1f, 1e-4f);
    EXPECT_TRUE(world.server.GetCharacterBumps(character).empty());
}

} // namespace
} // namespace Engine::Tests
