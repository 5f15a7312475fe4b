/*
 * Exercises path following on a small walled yard: planning, walking, arriving, warping, and
 * losing or replacing the mesh. The fixture owns a registry with one built mesh, a follower bound
 * to it by handle, and a body that stands in for the moving agent. The follower does not move the
 * body; a test moves it and reports the new place through SetPosition, and the follower then
 * updates its corners and remaining distance. A test therefore places the body first, sets a
 * destination, and only then reads the path.
 */
#include "engine/navigation/NavPathFollower.h"
#include "tests/engine/navigation/NavTestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Testing::HorizontalDistance;
using Testing::NavTestLevel;

class NavPathFollowerTest : public ::testing::Test {
protected:
    // The handle comes from the registry and the follower refers to the same registry, so the
    // members must stay declared in the order registry, handle, follower.
    NavPathFollowerTest() : handle(registry.Add(NavTestLevel::Build())), follower(registry)
    {
        follower.SetMesh(handle);
    }

    // Walks the body up to `step` metres toward the next corner, as a bot steering
    // by its input would, stopping on the corner; reports the new place and
    // returns how far it went.
    float StepAlongPath(float step)
    {
        // The first corner is the agent's own place, so the one to steer at is corners[1], and
        // fewer than two corners means there is nowhere to walk.
        const auto corners = follower.PathCorners();
        EXPECT_GE(corners.size(), 2u);
        if (corners.size() < 2) {
            return 0.0f;
        }
        // Taking the body's own height keeps the step level. With the corner's height, part of the
        // step would go into climbing or sinking, and the walked length would no longer match the
        // drop in remaining distance.
        const Vector3 next{corners[1].x, body.y, corners[1].z};
        // Measured before the body moves, and capped because MoveTowards stops on the corner: with
        // a step of 0.25 and the corner 0.1 away, 0.1 is returned.
        const float walked = std::min(step, Vector3::Distance(body, next));
        body = Vector3::MoveTowards(body, next, step);
        follower.SetPosition(body);
        return walked;
    }

    void PlaceAt(Vector3 position)
    {
        body = position;
        follower.SetPosition(body);
    }

    NavMeshRegistry registry;
    NavMeshHandle handle;
    NavPathFollower follower;
    Vector3 body;
};

TEST_F(NavPathFollowerTest, StartsWithoutAPath)
{
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.PathStatus(), NavPathStatus::Invalid);
    EXPECT_EQ(follower.RemainingDistance(), 0.0f);
    EXPECT_TRUE(follower.PathCorners().empty());
    EXPECT_FALSE(follower.IsArrived());
}

TEST_F(NavPathFollowerTest, CornersRunFromTheAgentToTheDestination)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    const auto corners = follower.PathCorners();
    // The wall along x = 0 separates the two points at z = -4, so the route has to bend round its
    // end at z = 6; a straight path would have just two corners.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(HorizontalDistance(corners.front(), body), 0.01f);
    EXPECT_LT(HorizontalDistance(corners.back(), {4.0f, 0.0f, -4.0f}), 0.01f);
    EXPECT_EQ(follower.PathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(follower.RemainingDistance(), NavMesh::PathLength(corners), 1e-4f);
}

TEST_F(NavPathFollowerTest, RemainingDistanceShrinksAsTheAgentWalksItsCorners)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    float previous = follower.RemainingDistance();
    const float step = 0.25f;
    int steps = 0;
    // The step cap keeps a stuck follower from looping forever. The route is roughly 22 m, or
    // about 90 steps of 0.25 m, so 400 leaves ample room.
    while (follower.RemainingDistance() > 0.01f && steps < 400) {
        const float walked = StepAlongPath(step);
        const float remaining = follower.RemainingDistance();
        ASSERT_LT(remaining, previous) << "after step " << steps;
        // Walking straight at the next corner shortens the path by as much.
        EXPECT_NEAR(previous - remaining, walked, 0.05f) << "after step " << steps;
        previous = remaining;
        ++steps;
    }
    EXPECT_LT(steps, 400);
    EXPECT_LT(HorizontalDistance(body, {4.0f, 0.0f, -4.0f}), 0.02f);
    EXPECT_TRUE(follower.HasPath());
}

TEST_F(NavPathFollowerTest, ArrivesWithinTheStoppingDistanceAndKeepsThePath)
{
    PlaceAt({-8.0f, 0.0f, 8.0f});
    follower.SetStoppingDistance(2.0f);
    ASSERT_TRUE(follower.SetDestination({-2.0f, 0.0f, 8.0f}));
    // The walk starts 6 m away and leaves the loop with at most 2.1 m to go. One more 0.1 m step
    // then crosses the stopping distance, which is why the result is expected between 1.8 and 2.0.
    while (follower.RemainingDistance() > 2.0f + 0.1f) {
        EXPECT_FALSE(follower.IsArrived());
        StepAlongPath(0.1f);
    }
    StepAlongPath(0.1f);
    EXPECT_TRUE(follower.IsArrived());
    EXPECT_LE(follower.RemainingDistance(), 2.0f);
    EXPECT_GT(follower.RemainingDistance(), 1.8f);
    // A close-range agent (a bot strafing at its target) still has its way there.
    EXPECT_TRUE(follower.HasPath());
    // Both points lie on the same side of the wall with nothing between them, so the path is the
    // agent and the destination with no bend.
    EXPECT_EQ(follower.PathCorners().size(), 2u);
}

TEST_F(NavPathFollowerTest, NegativeStoppingDistanceCountsAsZero)
{
    follower.SetStoppingDistance(-3.0f);
    EXPECT_EQ(follower.StoppingDistance(), 0.0f);
}

TEST_F(NavPathFollowerTest, BodyHeightDoesNotCountInTheRemainingDistance)
{
    // A body whose position is its middle, a metre above the ground.
    PlaceAt({-8.0f, 1.0f, 8.0f});
    ASSERT_TRUE(follower.SetDestination({-3.0f, 0.0f, 8.0f}));
    // Counting the 1 m of height would give the square root of 26, about 5.10, which falls outside
    // the tolerance.
    EXPECT_NEAR(follower.RemainingDistance(), 5.0f, 0.05f);
    PlaceAt({-3.0f, 1.0f, 8.0f});
    EXPECT_NEAR(follower.RemainingDistance(), 0.0f, 0.05f);
}

TEST_F(NavPathFollowerTest, ADestinationOffTheMeshGivesNoPath)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    // The yard ends at x = 10, so this point is 30 m past its edge. The failed request also drops
    // the path that the previous call had set.
    EXPECT_FALSE(follower.SetDestination({40.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.RemainingDistance(), 0.0f);
    EXPECT_TRUE(follower.PathCorners().empty());
}

TEST_F(NavPathFollowerTest, ADestinationInsideAWallIsSnappedBesideIt)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({-0.1f, 0.0f, -4.0f}));
    // The requested x of -0.1 is inside the wall, whose face on this side is at -0.25. The path
    // must end beyond -0.65, on the agent's side and clear of the face.
    EXPECT_LT(follower.PathCorners().back().x, -NavTestLevel::WallFaceX - 0.4f);
}

TEST_F(NavPathFollowerTest, AnUnreachableDestinationGivesAPartialPath)
{
    PlaceAt({-4.0f, 0.0f, 0.0f});
    // A partial path still counts as success here, so a caller has to read PathStatus to learn
    // that the destination itself cannot be reached.
    ASSERT_TRUE(follower.SetDestination(NavTestLevel::InsidePen()));
    EXPECT_EQ(follower.PathStatus(), NavPathStatus::Partial);
    // The outer faces of the pen are 2.25 m from its centre, so a path that stops outside them
    // ends more than 2 m away.
    EXPECT_GT(HorizontalDistance(follower.PathCorners().back(), NavTestLevel::InsidePen()), 2.0f);
}

TEST_F(NavPathFollowerTest, WarpReplansFromTheNewPlace)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    ASSERT_TRUE(follower.Warp({6.0f, 0.0f, 2.0f}));
    const auto corners = follower.PathCorners();
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_LT(HorizontalDistance(corners.front(), {6.0f, 0.0f, 2.0f}), 0.01f);
    // The destination survives the warp: from (6, 2) to (4, -4) is 2 m across and 6 m along, about
    // 6.32 m in a straight line.
    EXPECT_NEAR(follower.RemainingDistance(), std::hypot(2.0f, 6.0f), 0.05f);
}

TEST_F(NavPathFollowerTest, WarpOffTheMeshChangesNothing)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    const float before = follower.RemainingDistance();
    EXPECT_FALSE(follower.Warp({50.0f, 0.0f, 50.0f}));
    EXPECT_TRUE(follower.HasPath());
    // Exact equality is meant: a refused warp must leave the planned path as it was.
    EXPECT_EQ(follower.RemainingDistance(), before);
}

TEST_F(NavPathFollowerTest, AJumpOfTheBodyReplansFromWhereItLanded)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    // A respawn on the far side of the wall, without a warp.
    PlaceAt({6.0f, 0.0f, 2.0f});
    ASSERT_TRUE(follower.HasPath());
    EXPECT_LT(HorizontalDistance(follower.PathCorners().front(), {6.0f, 0.0f, 2.0f}), 0.01f);
    EXPECT_EQ(follower.PathCorners().size(), 2u);
}

TEST_F(NavPathFollowerTest, ResetPathForgetsTheDestination)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    follower.ResetPath();
    EXPECT_FALSE(follower.HasPath());
    // Reporting a new place would replan if the destination were still remembered, so this shows
    // that more than the corners was cleared.
    PlaceAt({-3.0f, 0.0f, -4.0f});
    EXPECT_FALSE(follower.HasPath());
}

TEST_F(NavPathFollowerTest, ARemovedMeshEndsThePathAndANewOneResumesIt)
{
    PlaceAt({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(follower.SetDestination({4.0f, 0.0f, -4.0f}));
    ASSERT_TRUE(registry.Remove(handle));
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.RemainingDistance(), 0.0f);
    EXPECT_TRUE(follower.PathCorners().empty());
    EXPECT_FALSE(follower.SetDestination({4.0f, 0.0f, -4.0f}));

    // The next scene's mesh lands in the same slot with a new generation.
    const NavMeshHandle next = registry.Add(NavTestLevel::Build());
    EXPECT_EQ(next.Index, handle.Index);
    follower.SetMesh(next);
    // No new SetDestination call succeeds in between; binding the new mesh is enough to plan again
    // to the remembered destination.
    EXPECT_TRUE(follower.HasPath());
    EXPECT_GE(follower.PathCorners().size(), 3u);
}

TEST(NavPathFollowerWithoutMeshTest, HasNoPathAnywhere)
{
    NavMeshRegistry registry;
    NavPathFollower follower(registry);
    follower.SetPosition({1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(follower.SetDestination({2.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(follower.Warp({2.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(follower.HasPath());
    // The refused warp leaves the position that SetPosition stored, even with no mesh to place it
    // on.
    EXPECT_EQ(follower.GetPosition(), Vector3(1.0f, 0.0f, 1.0f));
}

} // namespace
} // namespace Engine
