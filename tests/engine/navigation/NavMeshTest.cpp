/*
 * Tests building a navigation mesh from ground and blockers, and the questions asked of it:
 * nearest point, path and straight ray. The first group shares one mesh of the test yard, which
 * has a wall with a gap and a closed pen, and only queries it. The later tests build small levels
 * of their own to check refused settings, levels without walkable ground and the footprint that
 * each kind of blocker cuts out. Expected places allow for the agent's radius, since the mesh ends
 * that far from a wall, and for the size of the cells.
 */
#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/NavTestLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using Testing::HorizontalDistance;
using Testing::NavTestLevel;

// The mesh is built once for the whole suite and shared, so a test must not change it. The corner
// list is a plain member and starts empty in each test.
class NavMeshTest : public ::testing::Test {
protected:
    // release hands the mesh over to the static raw pointer, which makes TearDownTestSuite
    // responsible for deleting it.
    static void SetUpTestSuite() { mesh = NavTestLevel::Build().release(); }
    static void TearDownTestSuite()
    {
        delete mesh;
        mesh = nullptr;
    }

    static NavMesh* mesh;
    std::vector<Vector3> corners;
};

NavMesh* NavMeshTest::mesh = nullptr;

TEST_F(NavMeshTest, BuildsPolygonsOverTheYard)
{
    EXPECT_GT(mesh->GetPolygonCount(), 0);
    // The yard reaches at least 10 m from the origin on the sides checked, so the points used
    // below lie on it.
    EXPECT_LE(mesh->GetBoundsMin().x, -10.0f);
    EXPECT_GE(mesh->GetBoundsMax().z, 10.0f);
}

TEST_F(NavMeshTest, SamplePositionKeepsAPointAlreadyOnTheMesh)
{
    const auto sample = mesh->SamplePosition({-5.0f, 0.0f, 3.0f}, 0.5f);
    ASSERT_TRUE(sample.has_value());
    EXPECT_LT(HorizontalDistance(*sample, {-5.0f, 0.0f, 3.0f}), 0.01f);
    // Height is compared loosely because the mesh surface follows the ground in steps of the cell
    // height.
    EXPECT_NEAR(sample->y, 0.0f, 0.2f);
}

TEST_F(NavMeshTest, SamplePositionSnapsAPointInsideAWallToTheNearestWalkablePoint)
{
    // Slightly right of the wall's middle: the right face is nearer.
    const auto sample = mesh->SamplePosition({0.1f, 0.0f, -4.0f}, 2.0f);
    ASSERT_TRUE(sample.has_value());
    const float radius = mesh->GetSettings().AgentRadius;
    // The nearest walkable point is one agent radius off the wall's face. The slack is small
    // toward the wall and larger away from it, as cutting the mesh into cells can push its edge
    // outward.
    EXPECT_GE(sample->x, NavTestLevel::WallFaceX + radius - 0.05f);
    EXPECT_LE(sample->x, NavTestLevel::WallFaceX + radius + 0.3f);
    EXPECT_NEAR(sample->z, -4.0f, 0.1f);
}

TEST_F(NavMeshTest, SamplePositionFindsNothingBeyondItsRadius)
{
    // Four ways to find nothing: inside the wall with a radius too short to reach its edge,
    // outside the yard, 5 m above the ground with a radius of 2, and a negative radius.
    EXPECT_FALSE(mesh->SamplePosition({0.0f, 0.0f, -4.0f}, 0.3f).has_value());
    EXPECT_FALSE(mesh->SamplePosition({30.0f, 0.0f, 0.0f}, 2.0f).has_value());
    EXPECT_FALSE(mesh->SamplePosition({-5.0f, 5.0f, 0.0f}, 2.0f).has_value());
    EXPECT_FALSE(mesh->SamplePosition({-5.0f, 0.0f, 0.0f}, -1.0f).has_value());
}

TEST_F(NavMeshTest, FindPathGoesRoundTheWallThroughTheGap)
{
    const Vector3 start{-4.0f, 0.0f, -4.0f};
    const Vector3 end{4.0f, 0.0f, -4.0f};
    ASSERT_EQ(mesh->FindPath(start, end, corners), NavPathStatus::Complete);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(HorizontalDistance(corners.front(), start), 0.01f);
    EXPECT_LT(HorizontalDistance(corners.back(), end), 0.01f);
    for (const Vector3& corner : corners) {
        // A corner must either be clear of the wall on one of its sides or lie in the gap; one
        // that meets neither condition would lead the path through the wall.
        EXPECT_TRUE(std::fabs(corner.x) >= NavTestLevel::WallFaceX + 0.4f || corner.z >= NavTestLevel::GapStartZ)
            << corner.x << ", " << corner.z;
    }
    // Up to the gap and back down on the other side.
    EXPECT_GT(NavMesh::PathLength(corners), 2.0f * (NavTestLevel::GapStartZ + 4.0f));
}

TEST_F(NavMeshTest, FindPathInTheOpenIsAStraightLine)
{
    ASSERT_EQ(mesh->FindPath({-8.0f, 0.0f, -8.0f}, {-2.0f, 0.0f, 2.0f}, corners), NavPathStatus::Complete);
    ASSERT_EQ(corners.size(), 2u);
    // Two corners, the start and the end, and a length of the square root of 36 + 100, about 11.66
    // m.
    EXPECT_NEAR(NavMesh::PathLength(corners), std::hypot(6.0f, 10.0f), 0.05f);
}

TEST_F(NavMeshTest, FindPathIntoTheClosedPenEndsOutsideItNearby)
{
    // The pen has no way in, so the path leads as near as the mesh allows and is marked Partial,
    // which a caller must tell from Complete.
    ASSERT_EQ(mesh->FindPath({-4.0f, 0.0f, 0.0f}, NavTestLevel::InsidePen(), corners), NavPathStatus::Partial);
    ASSERT_FALSE(corners.empty());
    // Outside the pen (its inner half width is 1.75 m), next to its wall.
    EXPECT_GT(HorizontalDistance(corners.back(), NavTestLevel::InsidePen()), 2.0f);
    EXPECT_LT(HorizontalDistance(corners.back(), NavTestLevel::InsidePen()), 4.5f);
}

TEST_F(NavMeshTest, FindPathFromOrToNowhereIsInvalid)
{
    // Here the start is off the mesh and below it the end is. Unlike the closed pen, there is no
    // nearby place to begin or aim at, so the result is Invalid with no corners.
    EXPECT_EQ(mesh->FindPath({40.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}, corners), NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
    EXPECT_EQ(mesh->FindPath({-4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 40.0f}, corners), NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, FindPathReusesTheCallersStorage)
{
    corners.reserve(64);
    // The same address after two searches means that the vector was not reallocated: results are
    // written into the room the caller reserved, so repeated planning need not allocate for them.
    const Vector3* storage = corners.data();
    mesh->FindPath({-4.0f, 0.0f, -4.0f}, {4.0f, 0.0f, -4.0f}, corners);
    mesh->FindPath({-8.0f, 0.0f, -8.0f}, {-2.0f, 0.0f, 2.0f}, corners);
    EXPECT_EQ(corners.data(), storage);
}

TEST_F(NavMeshTest, RaycastStopsAtTheMeshEdgeInFrontOfTheWall)
{
    const NavRaycastHit hit = mesh->Raycast({-4.0f, 0.0f, -4.0f}, {4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(hit.Hit);
    // The wall's left face is at -WallFaceX and the mesh ends one radius before it. The ray starts
    // at x = -4, so its length up to there is edge + 4.
    const float edge = -NavTestLevel::WallFaceX - mesh->GetSettings().AgentRadius;
    EXPECT_NEAR(hit.Position.x, edge, 0.25f);
    EXPECT_NEAR(hit.Distance, edge + 4.0f, 0.25f);
    // The normal points back toward the start, along negative x.
    EXPECT_LT(hit.Normal.x, -0.9f);
}

TEST_F(NavMeshTest, RaycastAcrossOpenGroundReachesItsEnd)
{
    const NavRaycastHit hit = mesh->Raycast({-4.0f, 0.0f, 8.0f}, {4.0f, 0.0f, 8.0f});
    EXPECT_FALSE(hit.Hit);
    // Without a hit the distance is the full length of the ray, from x = -4 to 4.
    EXPECT_NEAR(hit.Distance, 8.0f, 0.05f);
}

TEST(NavMeshBuildTest, RejectsUnusableSettingsNamingTheField)
{
    struct Case {
        const char* Field;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*Spoil)(NavMeshBuildSettings&);
    };
    // Sizes must be above zero and the slope below 90 degrees. NaN has its own case because
    // comparisons with it are false, so a test such as "not above zero" and one such as "zero or
    // less" treat it differently.
    const Case cases[] = {
        {"AgentRadius", [](NavMeshBuildSettings& s) { s.AgentRadius = 0.0f; }},
        {"AgentHeight", [](NavMeshBuildSettings& s) { s.AgentHeight = -1.0f; }},
        {"CellSize", [](NavMeshBuildSettings& s) { s.CellSize = NAN; }},
        {"CellHeight", [](NavMeshBuildSettings& s) { s.CellHeight = 0.0f; }},
        {"QueryHalfExtents.y", [](NavMeshBuildSettings& s) { s.QueryHalfExtents.y = 0.0f; }},
        {"AgentMaxSlope", [](NavMeshBuildSettings& s) { s.AgentMaxSlope = 90.0f; }},
        {"AgentMaxClimb", [](NavMeshBuildSettings& s) { s.AgentMaxClimb = -0.1f; }},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case, so that one field is wrong at a time and the message can
        // be tied to it.
        NavMeshBuildSettings settings;
        c.Spoil(settings);
        try {
            NavTestLevel::Build(settings);
            // Reached only when Build accepts the spoiled settings, since a refusal jumps to the
            // catch.
            ADD_FAILURE() << c.Field << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.Field), std::string::npos) << error.what();
        }
    }
}

TEST(NavMeshBuildTest, FailsClearlyWithoutWalkableGround)
{
    NavMeshInput nothing;
    // A level that cannot be walked raises runtime_error, while bad settings raise
    // invalid_argument, so a caller can tell the two apart.
    EXPECT_THROW(NavMesh::Build(nothing), std::runtime_error);

    NavMeshInput covered;
    covered.AddGroundRectangle(-2.0f, -2.0f, 2.0f, 2.0f);
    // A box is given by its centre and half sizes: this one spans 6 by 6 m and stands on a ground
    // of 4 by 4 m, so nothing is left to walk on.
    covered.BlockingBoxes.push_back({{0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 3.0f}});
    EXPECT_THROW(NavMesh::Build(covered), std::runtime_error);

    NavMeshInput wall;
    // A single upright triangle in the plane x = 0. It has area, but its slope is far too steep to
    // be ground.
    wall.Ground = {{0.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 5.0f}};
    EXPECT_THROW(NavMesh::Build(wall), std::runtime_error);
}

TEST(NavMeshBuildTest, AWalledRoomWithAPropInItsMiddleStaysJoinedToTheGroundOutside)
{
    // A shrine of one of the arenas: walls round a 5 m room open at one corner,
    // a crate in the middle, terrace walls and crates outside.
    NavMeshInput input;
    input.AddGroundRectangle(-22.0f, -22.0f, 22.0f, 22.0f);
    // Takes full sizes and sets the box on the ground, while the level wants the centre and half
    // sizes. The first call spans x from 10 to 17 and z from 16 to 17.
    const auto box = [&](float x, float z, float sizeX, float sizeZ, float height) {
        input.BlockingBoxes.push_back({{x, height / 2, z}, {sizeX / 2, height / 2, sizeZ / 2}});
    };
    box(13.5f, 16.5f, 7, 1, 3.5f);
    box(10.5f, 14.5f, 1, 3, 3.5f);
    box(16.5f, 13.0f, 1, 6, 3.5f);
    box(14.5f, 10.5f, 3, 1, 3.5f);
    box(7.0f, 11.0f, 2, 4, 3.5f);
    box(11.0f, 7.0f, 4, 2, 3.5f);
    box(13.5f, 13.5f, 0.8f, 0.8f, 1);
    box(8.5f, 9.5f, 0.8f, 0.8f, 1);
    box(9.5f, 9.5f, 0.8f, 0.8f, 1);
    const auto mesh = NavMesh::Build(input);
    std::vector<Vector3> corners;
    // The start is beside the crate in the room, and the way out leads through the open corner at
    // low x and z. Complete means that the margins round the crate and the walls have not closed
    // that way; a cut would give Partial.
    EXPECT_EQ(mesh->FindPath({13.0f, 0, 14.0f}, {5.0f, 0, 0.0f}, corners), NavPathStatus::Complete);
}

// A blocker standing at the origin of an 8 by 8 m yard: whether a point beside it
// (just outside the shape) can still be stood on, and whether the shape's middle can.
struct BlockerCase {
    const char* Name;
    void (*Place)(NavMeshInput&);
    Vector3 Beside;
    bool MiddleWalkable;
};

// gtest finds this function by the type of its argument and uses it in messages, which would
// otherwise show the raw bytes of the struct.
void PrintTo(const BlockerCase& c, std::ostream* out)
{
    *out << c.Name;
}

class NavMeshBlockerTest : public ::testing::TestWithParam<BlockerCase> {};

// Builds the yard with one blocker and samples twice. The middle tells whether the shape blocks,
// and the point beside it tells whether the cut is no wider than it should be.
TEST_P(NavMeshBlockerTest, CutsTheMeshAroundItsShape)
{
    const BlockerCase& c = GetParam();
    NavMeshInput input;
    input.AddGroundRectangle(-4.0f, -4.0f, 4.0f, 4.0f);
    c.Place(input);
    const auto mesh = NavMesh::Build(input);
    const auto middle = mesh->SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f);
    // A sample may snap to the edge of the hole, so finding a point is not enough: it counts as
    // walkable only within 5 cm of the middle. The check for a value comes first, as reading an
    // empty result is not allowed.
    EXPECT_EQ(middle.has_value() && HorizontalDistance(*middle, {}) < 0.05f, c.MiddleWalkable);
    const auto beside = mesh->SamplePosition(c.Beside, 0.3f);
    ASSERT_TRUE(beside.has_value()) << "beside " << c.Beside.x << ", " << c.Beside.z;
    // The sample must stay where it was asked for. A shift would mean that the mesh was cut back
    // too far there.
    EXPECT_LT(HorizontalDistance(*beside, c.Beside), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NavMeshBlockerTest,
    ::testing::Values(BlockerCase{"Box",
                                  [](NavMeshInput& in) {
                                      // The box reaches 0.5 m along x, so the point at 1.3 is 0.8
                                      // m from its side, leaving room for the agent's radius.
                                      in.BlockingBoxes.push_back({{0, 1, 0}, {0.5f, 1, 2.0f}});
                                  },
                                  {1.3f, 0, 0},
                                  false},
                      // Turned a quarter, its long side runs along x, so its near side is along z.
                      BlockerCase{"TurnedBox",
                                  [](NavMeshInput& in) {
                                      // The last value is the turn in degrees. The half size of 2
                                      // now lies along x and 0.5 along z, which puts z = 1.3 at
                                      // 0.8 m from the side.
                                      in.BlockingBoxes.push_back({{0, 1, 0}, {0.5f, 1, 2.0f}, 90.0f});
                                  },
                                  {0, 0, 1.3f},
                                  false},
                      // Wider than an agent and taller than one: its floor must not stay walkable under its lid.
                      BlockerCase{"TallWideBox",
                                  [](NavMeshInput& in) {
                                      // 3 m wide and 4 m high, so an agent would fit inside if the
                                      // box were treated as a hollow shell.
                                      in.BlockingBoxes.push_back({{0, 2, 0}, {1.5f, 2, 1.5f}});
                                  },
                                  {2.3f, 0, 0},
                                  false},
                      BlockerCase{"ClosedTriangleSoup",
                                  [](NavMeshInput& in) {
                                      // A 3 m cube given by its faces.
                                      const NavBox cube{{0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}};
                                      const auto corner = [&](int i) {
                                          // The three lowest bits of the number choose the side on
                                          // x, y and z. Corner 5 has bits 1 and 4 set, which gives
                                          // (1.5, 0, 1.5).
                                          return cube.Center + Vector3{(i & 1) ? 1.5f : -1.5f, (i & 2) ? 1.5f : -1.5f,
                                                                       (i & 4) ? 1.5f : -1.5f};
                                      };
                                      // The corners of a face are listed round its rim, so the
                                      // triangles 0-1-2 and 0-2-3 split it along a diagonal. Out
                                      // of that order the two would overlap and leave part of the
                                      // face open.
                                      const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                                               {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
                                      for (const auto& f : faces) {
                                          in.BlockingTriangles.insert(in.BlockingTriangles.end(),
                                                                      {corner(f[0]), corner(f[1]), corner(f[2]),
                                                                       corner(f[0]), corner(f[2]), corner(f[3])});
                                      }
                                  },
                                  {2.3f, 0, 0},
                                  false},
                      BlockerCase{"Cylinder",
                                  [](NavMeshInput& in) {
                                      // Radius 0.6, so the point at 1.4 is again 0.8 m away from
                                      // the side.
                                      in.BlockingCylinders.push_back({{0, 0, 0}, 0.6f, 3.0f});
                                  },
                                  {1.4f, 0, 0},
                                  false},
                      BlockerCase{"TriangleSoup",
                                  [](NavMeshInput& in) {
                                      // A standing slab across z = 0 from x = -1 to 1.
                                      const Vector3 a{-1, 0, 0}, b{-1, 2, 0}, c{1, 2, 0}, d{1, 0, 0};
                                      // Two triangles make a sheet 2 m wide and 2 m high with no
                                      // thickness, and it must still cut the ground below it.
                                      in.BlockingTriangles.insert(in.BlockingTriangles.end(), {a, b, c, a, c, d});
                                  },
                                  {0, 0, 1.0f},
                                  false},
                      // Below the climb height a box is a step: its top can be walked on.
                      BlockerCase{"LowStep",
                                  [](NavMeshInput& in) {
                                      // The top is 0.2 m above the ground. The middle is sampled
                                      // at height 0, and the comparison is horizontal, so a point
                                      // found on top of the step counts.
                                      in.BlockingBoxes.push_back({{0, 0.1f, 0}, {1.0f, 0.1f, 1.0f}});
                                  },
                                  {1.6f, 0, 0},
                                  true},
                      // High enough to walk under.
                      BlockerCase{"Overhead",
                                  [](NavMeshInput& in) {
                                      // The underside is at 2.8 m. The point checked lies below
                                      // the box, 0.5 m from the middle, and must remain walkable
                                      // like the middle itself.
                                      in.BlockingBoxes.push_back({{0, 3.0f, 0}, {1, 0.2f, 1}});
                                  },
                                  {0.5f, 0, 0},
                                  true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NavMeshBuildTest, TurnedBoxLeavesItsUnturnedFootprintFree)
{
    NavMeshInput input;
    input.AddGroundRectangle(-4.0f, -4.0f, 4.0f, 4.0f);
    // The same box as in the TurnedBox case, now probed at points where a box left unturned would
    // give the opposite answers.
    input.BlockingBoxes.push_back({{0, 1, 0}, {0.5f, 1, 2.0f}, 90.0f});
    const auto mesh = NavMesh::Build(input);
    const auto alongTheLongSide = mesh->SamplePosition({1.5f, 0, 0}, 0.3f);
    // x = 1.5 is inside the turned box, which reaches 2 m along x. A sample may still be found
    // nearby, so the test fails only when the point itself is walkable.
    EXPECT_FALSE(alongTheLongSide.has_value() && HorizontalDistance(*alongTheLongSide, {1.5f, 0, 0}) < 0.05f);
    const auto besideTheShortSide = mesh->SamplePosition({0, 0, 1.5f}, 0.3f);
    ASSERT_TRUE(besideTheShortSide.has_value());
    // z = 1.5 is 1 m clear of the turned box but would lie inside it without the turn.
    EXPECT_LT(HorizontalDistance(*besideTheShortSide, {0, 0, 1.5f}), 0.05f);
}

} // namespace
} // namespace Engine
