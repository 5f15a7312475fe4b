/*
 * Checks the physics server's raycasts, sphere casts and overlap tests against one fixed row of
 * colliders along +x. Google Test builds a new fixture for each test, so a collider disabled or
 * added in one is not there in the next. The tests query the scene as set up, without stepping the
 * world themselves. Expected distances are measured to box faces and the ball's surface, not to
 * their centres.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Tests {
namespace {

// Along +x from the origin at height 1: a trigger at x = 2, a box on layer 1
// at x = 4, a box on layer 0 at x = 6 and a dynamic ball at x = 8.
class PhysicsQueries : public testing::Test {
protected:
    // Sizes are full widths: the box at x = 2 with width 0.5 has its near face at 1.75. The
    // trigger is created before near, which the overlap test's handle order relies on.
    PhysicsQueries()
    {
        world.Ground();
        trigger = world.StaticBox({2.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f}, true);
        near = world.StaticBox({4.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f}, false, 1);
        far = world.StaticBox({6.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
        ball = world.DynamicSphere({8.0f, 1.0f, 0.0f}, 0.5f);
        world.server.SetKinematic(ball.Body, true);
    }

    // Returns the hit and leaves whether there was one in hitSomething, which the next call
    // overwrites.
    QueryHit Ray(const QueryFilter& filter, float distance = 20.0f)
    {
        QueryHit hit;
        hitSomething = world.server.Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, distance, hit, filter);
        return hit;
    }

    PhysicsTestWorld world;
    ColliderId trigger;
    ColliderId near;
    ColliderId far;
    PhysicsTestWorld::Ball ball;
    bool hitSomething = false;
};

TEST_F(PhysicsQueries, RaycastReportsTheNearestAcceptedCollider)
{
    struct Case {
        const char* Name;
        QueryFilter Filter;
        float Distance;
        bool Hits;
        float HitX;
        int Which; // 0 trigger, 1 near, 2 far, 3 ball
    };
    const uint32_t all = PhysicsLayers::AllLayers;
    // Bit n of the mask stands for layer n, so all & ~2u drops layer 1 and the first solid face is
    // 6 - 0.25 = 5.75. TooShort ends at 3, before the first solid face at 3.75.
    const Case cases[] = {
        {"TriggersIncluded", {all, true}, 20.0f, true, 1.75f, 0},
        {"TriggersSkipped", {all, false}, 20.0f, true, 3.75f, 1},
        {"LayerMasked", {all & ~2u, false}, 20.0f, true, 5.75f, 2},
        {"OnlyLayerOne", {2u, true}, 20.0f, true, 3.75f, 1},
        {"TooShort", {all, false}, 3.0f, false, 0.0f, 0},
        {"NothingMatches", {1u << 5, true}, 20.0f, false, 0.0f, 0},
    };
    const ColliderId colliders[] = {trigger, near, far, ball.Collider};
    for (const Case& c : cases) {
        const QueryHit hit = Ray(c.Filter, c.Distance);
        ASSERT_EQ(hitSomething, c.Hits) << c.Name;
        if (!c.Hits) {
            continue;
        }
        EXPECT_EQ(hit.Collider, colliders[c.Which]) << c.Name;
        EXPECT_NEAR(hit.Point.x, c.HitX, 1e-3f) << c.Name;
        // The ray starts at x = 0 with a unit direction, so the distance equals the x of the hit
        // point.
        EXPECT_NEAR(hit.Distance, c.HitX, 1e-3f) << c.Name;
        EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f) << c.Name;
    }
}

TEST_F(PhysicsQueries, RaycastAllListsEveryHitNearestFirst)
{
    std::vector<QueryHit> hits;
    // The empty filter takes triggers and both layers, hence four hits; the ray runs level at
    // height 1 and misses the ground.
    const int count = world.server.RaycastAll({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 20.0f, hits, {});
    ASSERT_EQ(count, 4);
    EXPECT_EQ(hits[0].Collider, trigger);
    EXPECT_EQ(hits[1].Collider, near);
    EXPECT_EQ(hits[2].Collider, far);
    EXPECT_EQ(hits[3].Collider, ball.Collider);
    EXPECT_EQ(hits[3].Body, ball.Body);
    EXPECT_NEAR(hits[3].Distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsQueries, DisabledCollidersAreNotHit)
{
    world.server.SetColliderEnabled(near, false);
    const QueryHit hit = Ray({PhysicsLayers::AllLayers, false});
    EXPECT_EQ(hit.Collider, far);
}

TEST_F(PhysicsQueries, SphereCastStopsWhereTheSphereTouches)
{
    QueryHit hit;
    ASSERT_TRUE(
        world.server.SphereCast({0.0f, 1.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 20.0f, hit, {0xFFFFFFFFu, false}));
    EXPECT_EQ(hit.Collider, near);
    // The distance is how far the sphere's centre travels: 3.75 to the face less the radius 0.5.
    // The point lies on the face itself.
    EXPECT_NEAR(hit.Distance, 3.25f, 0.02f);
    EXPECT_NEAR(hit.Point.x, 3.75f, 0.02f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f);
}

TEST_F(PhysicsQueries, SphereCastPassesBesideWhatARayWouldMiss)
{
    // A ray under the far box's edge misses; a fat sphere along it does not.
    QueryHit hit;
    const QueryFilter solidLayerZero{1u, false};
    // The far box ends at y = 2, so this line runs 0.3 above it: out of a ray's reach, within a
    // radius of 0.5. The length 7 ends before the ball at 7.5.
    EXPECT_FALSE(world.server.Raycast({0.0f, 2.3f, 0.0f}, {1.0f, 0.0f, 0.0f}, 7.0f, hit, solidLayerZero));
    EXPECT_TRUE(world.server.SphereCast({0.0f, 2.3f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 7.0f, hit, solidLayerZero));
    EXPECT_EQ(hit.Collider, far);
}

TEST_F(PhysicsQueries, OverlapSphereFindsWhatItTouchesInHandleOrder)
{
    std::vector<ColliderId> found;
    // The centre is 0.75 from the trigger's face at 2.25 and from near's face at 3.75; the lowest
    // point, 0.2, stays off the ground.
    EXPECT_EQ(world.server.OverlapSphere({3.0f, 1.2f, 0.0f}, 1.0f, found, {}), 2);
    EXPECT_EQ(found, (std::vector<ColliderId>{trigger, near}));
    EXPECT_EQ(world.server.OverlapSphere({3.0f, 1.2f, 0.0f}, 1.0f, found, {PhysicsLayers::AllLayers, false}), 1);
    // Holds only if a call replaces the old contents of found, where the trigger came first.
    EXPECT_EQ(found.front(), near);
    EXPECT_EQ(world.server.OverlapSphere({8.0f, 2.0f, 0.0f}, 0.8f, found, {}), 1);
    EXPECT_EQ(found.front(), ball.Collider);
    EXPECT_EQ(world.server.OverlapSphere({3.0f, 8.0f, 0.0f}, 1.0f, found, {}), 0);
}

TEST_F(PhysicsQueries, BadQueriesHitNothing)
{
    QueryHit hit;
    std::vector<QueryHit> hits;
    std::vector<ColliderId> found;
    // A zero direction, a negative length, NaN in origin or direction, and a negative or zero
    // radius are answered with no hit.
    EXPECT_FALSE(world.server.Raycast({0.0f, 1.0f, 0.0f}, Vector3::Zero(), 20.0f, hit));
    EXPECT_FALSE(world.server.Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, -1.0f, hit));
    EXPECT_FALSE(world.server.Raycast({NAN, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, hit));
    EXPECT_EQ(world.server.RaycastAll({0.0f, 1.0f, 0.0f}, {0.0f, NAN, 0.0f}, 5.0f, hits), 0);
    EXPECT_FALSE(world.server.SphereCast({0.0f, 1.0f, 0.0f}, -0.5f, {1.0f, 0.0f, 0.0f}, 5.0f, hit));
    EXPECT_EQ(world.server.OverlapSphere({0.0f, 1.0f, 0.0f}, 0.0f, found), 0);
}

TEST_F(PhysicsQueries, InfiniteDistanceIsAllowed)
{
    QueryHit hit;
    EXPECT_TRUE(world.server.Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, hit, {1u, false}));
    EXPECT_EQ(hit.Collider, far);
}

TEST_F(PhysicsQueries, RayHitsATriangleMeshFromEitherSide)
{
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->Vertices = {{10.0f, 0.0f, -1.0f}, {10.0f, 3.0f, -1.0f}, {10.0f, 0.0f, 1.0f}, {10.0f, 3.0f, 1.0f}};
    mesh->Indices = {0, 1, 2, 2, 1, 3};
    ColliderDesc desc;
    desc.Shape = ShapeDesc::FromMesh(mesh);
    desc.Layer = 3;
    const ColliderId wall = world.server.CreateCollider(desc);
    QueryHit hit;
    // Asking for layer 3 alone keeps the fixture's own row out. The normal turns toward the side
    // the ray comes from: +1 from x = 12, -1 from x = 9.
    ASSERT_TRUE(world.server.Raycast({12.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 5.0f, hit, {1u << 3, false}));
    EXPECT_EQ(hit.Collider, wall);
    EXPECT_NEAR(hit.Distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.Normal.x, 1.0f, 1e-3f);
    ASSERT_TRUE(world.server.Raycast({9.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, hit, {1u << 3, false}));
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f);
}

} // namespace
} // namespace Engine::Tests
