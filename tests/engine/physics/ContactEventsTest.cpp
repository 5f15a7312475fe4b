/*
 * These tests work on the physics server directly, without scene objects: they create bodies and
 * colliders, step the world and read the list of contact events. An event is added when a pair
 * begins to touch, and the list keeps growing over steps until it is cleared, so tests that count
 * per step clear it each time. They check what an event holds, when a contact counts as new, how
 * events are ordered, and how materials shape the bounce.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Tests {
namespace {

class PhysicsContacts : public testing::Test {
protected:
    // Steps until the first contact began; returns how many steps that took.
    int StepUntilContact(int limit = 200)
    {
        // Events are left in the list for the caller to read. If the limit passes without a
        // contact the result is -1, so callers assert that it is above 0. An event already waiting
        // would end the search at step 1.
        for (int step = 1; step <= limit; ++step) {
            world.Steps(1);
            if (!world.server.GetContactEvents().empty()) {
                return step;
            }
        }
        return -1;
    }

    PhysicsTestWorld world;
};

TEST_F(PhysicsContacts, HeadOnHitReportsPointNormalAndRelativeVelocity)
{
    // The wall's face is at x = 4.9; the ball flies +x at 10 m/s.
    const ColliderId wall = world.StaticBox({5.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 2.0f});
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f, {}, 0, CollisionDetectionMode::ContinuousDynamic);
    world.server.SetUseGravity(ball.Body, false);
    // At 0.02 s per step this is 0.6 m a step, three times the wall's thickness, which is why the
    // ball uses continuous detection.
    world.server.SetVelocity(ball.Body, {30.0f, 0.0f, 0.0f});

    ASSERT_GT(StepUntilContact(), 0);
    const auto& contacts = world.server.GetContactEvents();
    ASSERT_EQ(contacts.size(), 1u);
    const ContactEvent& contact = contacts.front();
    // The collider with the lower handle becomes A, so this order decides every sign checked
    // below.
    ASSERT_TRUE(wall < ball.Collider);
    EXPECT_EQ(contact.A, wall);
    EXPECT_EQ(contact.B, ball.Collider);
    EXPECT_EQ(contact.BodyB, ball.Body);
    // A collider made without a body has a null body handle in the event.
    EXPECT_TRUE(contact.BodyA.IsNull());
    ASSERT_GE(contact.PointCount, 1);
    const ContactPoint& point = contact.Points[0];
    EXPECT_NEAR(point.Point.x, 4.9f, 0.01f);
    EXPECT_NEAR(point.Point.y, 1.0f, 0.01f);
    EXPECT_NEAR(point.Point.z, 0.0f, 0.01f);
    EXPECT_NEAR(point.PointOnA.x, 4.9f, 1e-3f) << "on the wall's face";
    // Separation is positive for a gap and negative for overlap. With a gap of 0.05 the ball's
    // point would lie at 4.85, and with an overlap of 0.05 at 4.95.
    EXPECT_NEAR(point.PointOnB.x, 4.9f - point.Separation, 1e-3f);
    // From B (the ball) toward A (the wall).
    EXPECT_NEAR(point.Normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(point.Normal.y, 0.0f, 1e-3f);
    EXPECT_NEAR(contact.RelativeVelocity.x, -30.0f, 1e-3f) << "the wall's velocity minus the ball's";
    world.Steps(1);
    // The ball's centre may come no nearer than the face less the radius, 4.9 - 0.25 = 4.65.
    EXPECT_LT(world.server.GetBodyPosition(ball.Body).x, 4.65f + 1e-3f);
}

TEST_F(PhysicsContacts, TwoBodiesMeetingHeadOn)
{
    const auto left = world.DynamicSphere({-2.0f, 1.0f, 0.0f}, 0.5f);
    const auto right = world.DynamicSphere({2.0f, 1.0f, 0.0f}, 0.5f);
    for (const auto& ball : {left, right}) {
        world.server.SetUseGravity(ball.Body, false);
    }
    world.server.SetVelocity(left.Body, {5.0f, 0.0f, 0.0f});
    world.server.SetVelocity(right.Body, {-5.0f, 0.0f, 0.0f});

    ASSERT_GT(StepUntilContact(), 0);
    const ContactEvent& contact = world.server.GetContactEvents().front();
    EXPECT_EQ(contact.A, left.Collider);
    EXPECT_EQ(contact.B, right.Collider);
    // Each ball moves 0.1 m per step, so the touch may be noticed up to about a step off the
    // middle, hence the wide tolerance.
    EXPECT_NEAR(contact.Points[0].Point.x, 0.0f, 0.11f);
    // A is on the left, so with a gap of 0.1 its point is at -0.05 and B's at 0.05, a difference
    // of -0.1.
    EXPECT_NEAR(contact.Points[0].PointOnA.x - contact.Points[0].PointOnB.x, -contact.Points[0].Separation, 1e-4f);
    EXPECT_NEAR(contact.Points[0].Normal.x, -1.0f, 1e-3f);
    // A's velocity minus B's: 5 - (-5) = 10.
    EXPECT_NEAR(contact.RelativeVelocity.x, 10.0f, 1e-3f);
}

TEST_F(PhysicsContacts, RestingContactBeginsOnce)
{
    world.Ground();
    world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.5f);
    int began = 0;
    for (int step = 0; step < 300; ++step) {
        world.Steps(1);
        began += static_cast<int>(world.server.GetContactEvents().size());
        // Without clearing, the one event would be counted again at each following step.
        world.server.ClearEvents();
    }
    EXPECT_EQ(began, 1);
}

TEST_F(PhysicsContacts, EveryBounceBeginsAgain)
{
    world.Ground();
    world.DynamicSphere({0.0f, 2.0f, 0.0f}, 0.25f, BouncyMaterial());
    world.Steps(250);
    // The list isn't cleared here, so it holds the contacts of all 250 steps together. Three or
    // more mean that leaving the ground ends a contact and landing starts a new one.
    EXPECT_GE(world.server.GetContactEvents().size(), 3u);
}

// A fast ball stopped at a wall by the continuous sweep may rest a hair short
// of it when it bounces; the bounce must still count as a contact.
TEST(PhysicsRicochets, EveryBounceBetweenTwoWallsReportsAContact)
{
    // Each run gets a new world and shifts the start by 0.026 m and the speed by 1.5 m/s, so the
    // ball meets the walls at different points within a step.
    for (int run = 0; run < 20; ++run) {
        PhysicsTestWorld world;
        world.StaticBox({10.0f, 1.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
        world.StaticBox({-10.0f, 1.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
        const auto ball = world.DynamicSphere({0.026f * static_cast<float>(run), 1.0f, 0.0f}, 0.15f, BouncyMaterial(),
                                              0, CollisionDetectionMode::ContinuousDynamic);
        world.server.SetUseGravity(ball.Body, false);
        world.server.SetVelocity(ball.Body, {30.0f + 1.5f * static_cast<float>(run), 0.0f, 0.0f});
        int bounces = 0;
        int contacts = 0;
        float previous = 1.0f;
        for (int step = 0; step < 300; ++step) {
            world.Steps(1);
            const float vx = world.server.GetVelocity(ball.Body).x;
            // A change in the sign of x velocity counts as a bounce. The previous value starts
            // positive because the ball sets off toward +x.
            bounces += (vx > 0.0f) != (previous > 0.0f) ? 1 : 0;
            previous = vx;
            contacts += static_cast<int>(world.server.GetContactEvents().size());
            world.server.ClearEvents();
        }
        // The slowest run covers 30 * 6 = 180 m. The first wall comes after 9.75 m and each later
        // one after 19.5 m, which makes 9 bounces.
        EXPECT_GE(bounces, 9) << "run " << run;
        // Equality works both ways: no bounce may go unreported, and none may be reported twice.
        EXPECT_EQ(contacts, bounces) << "run " << run;
    }
}

TEST_F(PhysicsContacts, EventsAreSortedByColliderHandles)
{
    world.Ground();
    for (int i = 0; i < 6; ++i) {
        // Centres are 2 m apart, from x = -5 to 5, and each ball is 1 m wide, so the balls touch
        // only the ground. All drop the same 0.1 m.
        world.DynamicSphere({static_cast<float>(i) * 2.0f - 5.0f, 0.6f, 0.0f}, 0.5f);
    }
    world.Steps(20);
    const auto& contacts = world.server.GetContactEvents();
    ASSERT_EQ(contacts.size(), 6u);
    // Events are ordered by A first and by B among equal A. Here the ground is shared by all six,
    // so the balls' handles decide.
    EXPECT_TRUE(std::is_sorted(contacts.begin(), contacts.end(), [](const ContactEvent& a, const ContactEvent& b) {
        return a.A != b.A ? a.A < b.A : a.B < b.B;
    }));
}

TEST_F(PhysicsContacts, BallBouncesTrueOffTheSharedEdgeOfAMeshWall)
{
    // A 4 m square facing -x at x = 10, split along a diagonal the ball
    // overlaps as it sinks in: the edge must not tilt the bounce.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->Vertices = {{10.0f, -1.0f, -2.0f}, {10.0f, 3.0f, -2.0f}, {10.0f, -1.0f, 2.0f}, {10.0f, 3.0f, 2.0f}};
    // Both triangles are wound to face -x, toward the ball. They share the edge between vertices 1
    // and 2.
    mesh->Indices = {0, 2, 1, 1, 2, 3};
    ColliderDesc desc;
    desc.Shape = ShapeDesc::FromMesh(mesh);
    world.server.CreateCollider(desc);
    // The shared edge runs along y + z = 1. The ball's centre has y + z = 1.12, about 0.085 m from
    // the edge and well within its radius of 0.25.
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.12f}, 0.25f, BouncyMaterial());
    world.server.SetUseGravity(ball.Body, false);
    world.server.SetVelocity(ball.Body, {13.0f, 0.0f, 0.0f});
    world.Steps(80);
    const Vector3 velocity = world.server.GetVelocity(ball.Body);
    // The bounce should turn x around at nearly full speed and leave y and z near zero. A normal
    // taken from the edge would push the ball sideways.
    EXPECT_NEAR(velocity.x, -13.0f, 0.2f);
    EXPECT_NEAR(velocity.y, 0.0f, 0.05f);
    EXPECT_NEAR(velocity.z, 0.0f, 0.05f);
}

TEST_F(PhysicsContacts, StaticAndKinematicNeverReportContacts)
{
    world.Ground();
    // The ball starts 0.1 m deep in the ground, so there is a real overlap to keep quiet about
    // once it is kinematic.
    const auto ball = world.DynamicSphere({0.0f, 0.4f, 0.0f}, 0.5f);
    world.server.SetKinematic(ball.Body, true);
    world.Steps(10);
    EXPECT_TRUE(world.server.GetContactEvents().empty());
}

TEST_F(PhysicsContacts, CompoundBodyNamesThePartThatTouched)
{
    world.Ground();
    BodyDesc bodyDesc;
    bodyDesc.Position = {0.0f, 2.0f, 0.0f};
    const BodyId body = world.server.CreateBody(bodyDesc);
    ColliderDesc upper;
    upper.Shape = ShapeDesc::Sphere(0.3f);
    upper.Position = {0.0f, 1.0f, 0.0f};
    ColliderDesc lower;
    lower.Shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    lower.Position = {0.0f, -0.5f, 0.0f};
    const ColliderId upperId = world.server.CreateCollider(upper, body);
    const ColliderId lowerId = world.server.CreateCollider(lower, body);
    // The body must stay upright, or the sphere on top could come down and touch as well.
    world.server.SetFreezeRotation(body, FreezeRotationAll);

    ASSERT_GT(StepUntilContact(), 0);
    const ContactEvent& contact = world.server.GetContactEvents().front();
    // The ground was created first and is A, so the falling part is B. It must be the single
    // collider that touched, not just the body that holds it.
    EXPECT_EQ(contact.B, lowerId);
    EXPECT_NE(contact.B, upperId);
    EXPECT_EQ(contact.BodyB, body);
    world.Steps(100);
    // The box is 0.5 m high and centred 0.5 below the body's origin, so the body rests at 0.5 +
    // 0.25 = 0.75.
    EXPECT_NEAR(world.server.GetBodyPosition(body).y, 0.75f, 0.03f) << "rests on the lower part";
}

TEST_F(PhysicsContacts, MaterialsCombineByTheStrongerRule)
{
    struct Case {
        PhysicMaterial A;
        PhysicMaterial B;
        float Friction;
        float Bounciness;
    };
    // Values are friction, bounciness, then the rule for each. When two rules differ, one of them
    // decides for the pair: Average gives way to Multiply, so friction is 0.4 * 0.5 = 0.2 and
    // bounciness 0.2 * 0.5 = 0.1.
    PhysicMaterial average{0.4f, 0.2f, CombineRule::Average, CombineRule::Average};
    PhysicMaterial bouncy = BouncyMaterial();
    PhysicMaterial multiply{0.5f, 0.5f, CombineRule::Multiply, CombineRule::Multiply};
    const Case cases[] = {
        {average, average, 0.4f, 0.2f},
        {average, bouncy, 0.0f, 1.0f},
        {average, multiply, 0.2f, 0.1f},
        {PhysicMaterial{}, PhysicMaterial{0.2f, 0.0f, CombineRule::Minimum, CombineRule::Average}, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(c.A, c.B), c.Friction);
        // Swapping the materials must not change the result, since which collider becomes A
        // depends on handle order.
        EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(c.B, c.A), c.Friction);
        EXPECT_FLOAT_EQ(PhysicMaterial::CombinedBounciness(c.A, c.B), c.Bounciness);
    }
}

TEST_F(PhysicsContacts, BouncinessIsUsedByTheSolver)
{
    world.Ground();
    const auto dull = world.DynamicSphere({-2.0f, 2.0f, 0.0f}, 0.25f);
    // The Maximum rule keeps this ball's bounciness at 0.5 or more whatever the ground has. It
    // drops 1.75 m and rebounds to about 0.5 * 0.5 * 1.75 = 0.44 m, so its centre peaks near 0.69.
    PhysicMaterial half{0.6f, 0.5f, CombineRule::Average, CombineRule::Maximum};
    const auto springy = world.DynamicSphere({2.0f, 2.0f, 0.0f}, 0.25f, half);
    float dullPeak = 0.0f;
    float springyPeak = 0.0f;
    world.Steps(40); // both have landed
    for (int step = 0; step < 60; ++step) {
        world.Steps(1);
        // Peaks are taken only after the landing, because the starting height of 2 would otherwise
        // be the highest value for both balls.
        dullPeak = std::max(dullPeak, world.server.GetBodyPosition(dull.Body).y);
        springyPeak = std::max(springyPeak, world.server.GetBodyPosition(springy.Body).y);
    }
    EXPECT_LT(dullPeak, 0.3f);
    EXPECT_GT(springyPeak, 0.5f);
}

} // namespace
} // namespace Engine::Tests
