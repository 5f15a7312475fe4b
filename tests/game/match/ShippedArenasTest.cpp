/*
 * Loads each arena listed at the bottom and checks that a match can be played on it: size, number
 * of places, spacing, reachability and clearance from obstacles. The fixture takes the arena's
 * name from the test parameter, parses its layout, builds a navigation mesh from that layout and
 * keeps both in one map that the tests only read. Checks for both modes run on the base fixture,
 * while its two empty subclasses carry those that suit a single mode. The data folder comes from
 * the THICKET_DATA environment variable.
 */
#include "engine/arena/ArenaGeometry.h"
#include "engine/arena/ArenaParser.h"
#include "engine/navigation/NavMesh.h"
#include "game/match/MatchArenaFormat.h"
#include "tests/engine/navigation/NavTestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Development::Match::Tests {
namespace {

using namespace Engine;

using Testing::HorizontalDistance;

struct ShippedArena {
    const char* Name;
    ArenaMode Mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShippedArena for failures to show the arena's name.
void PrintTo(const ShippedArena& arena, std::ostream* out)
{
    *out << arena.Name;
}

struct LoadedArena {
    ArenaLayout Layout;
    std::unique_ptr<NavMesh> Mesh;
};

// Ground-plane distance to an axis-aligned box, 0 anywhere inside it. Size is the full extent,
// hence the halving: for a 4 by 2 box at the origin, the point x 5, z 5 gives dx 3, dz 4 and a
// distance of 5.
float DistanceToBox(Vector3 p, const ArenaBox& box)
{
    const float dx = std::max(std::fabs(p.x - box.Center.x) - box.Size.x / 2.0f, 0.0f);
    const float dz = std::max(std::fabs(p.z - box.Center.z) - box.Size.z / 2.0f, 0.0f);
    return std::hypot(dx, dz);
}

// How far a point stands from the nearest thing an agent cannot walk through.
float Clearance(const ArenaLayout& layout, Vector3 p)
{
    // With no obstacles at all this start value is returned, which passes any lower bound.
    float nearest = 1e9f;
    for (const auto* boxes : {&layout.Walls, &layout.Covers, &layout.Props, &layout.Water}) {
        for (const ArenaBox& box : *boxes) {
            nearest = std::min(nearest, DistanceToBox(p, box));
        }
    }
    for (const ArenaCylinder& tree : layout.Trees) {
        // Goes negative inside the trunk, whereas a box bottoms out at 0.
        nearest = std::min(nearest, HorizontalDistance(p, tree.Base) - tree.Radius);
    }
    return nearest;
}

class ShippedArenaTest : public ::testing::TestWithParam<ShippedArena> {
protected:
    // Each arena is read and its mesh built once for all the tests.
    static const LoadedArena& Arena()
    {
        // Map nodes do not move on insertion, so references handed out for one arena stay valid
        // when another is loaded.
        static std::map<std::string, LoadedArena> loaded;
        const std::string name = GetParam().Name;
        auto found = loaded.find(name);
        if (found == loaded.end()) {
            const char* data = std::getenv("THICKET_DATA");
            // ASSERT_NE would not compile here, as it returns void from a function that returns a
            // reference. The load therefore goes on with the relative folder "data" after the
            // failure is recorded.
            EXPECT_NE(data, nullptr) << "THICKET_DATA names the data folder";
            const auto path = std::filesystem::path(data != nullptr ? data : "data") / "arenas" / (name + ".arena");
            LoadedArena arena{ArenaParser::Load(path, MatchArenaFormat::Get()), nullptr};
            arena.Mesh = NavMesh::Build(ArenaGeometry::NavigationInput(arena.Layout));
            found = loaded.emplace(name, std::move(arena)).first;
        }
        return found->second;
    }

    static const ArenaLayout& Layout() { return Arena().Layout; }
    // Read from the layout and not from the test parameter, so that comparing the two means
    // something.
    static ArenaMode Mode() { return MatchArenaFormat::ModeOf(Layout()); }
    static const std::vector<Vector3>& SpawnPoints() { return Layout().PlacesOf(MatchArenaFormat::SpawnPoint); }
    static const std::vector<Vector3>& GemPlaces() { return Layout().PlacesOf(MatchArenaFormat::GemPlace); }
    static const std::vector<Vector3>& AidKitPlaces() { return Layout().PlacesOf(MatchArenaFormat::AidKitPlace); }
    static const NavMesh& Mesh() { return *Arena().Mesh; }

    // The sample may look up to 0.5 away, but the point counts only if the answer is within 0.05
    // of it horizontally. Height is left out, so the mesh may lie slightly above or below the
    // point.
    static bool OnMesh(Vector3 point)
    {
        const auto sample = Mesh().SamplePosition(point, 0.5f);
        return sample.has_value() && HorizontalDistance(*sample, point) < 0.05f;
    }

    // Output buffer for FindPath. Only the clearance test reads it; the others look at the status
    // alone.
    std::vector<Vector3> corners;
};

TEST_P(ShippedArenaTest, IsCentredOnTheOriginAtItsModesSize)
{
    const ArenaLayout& layout = Layout();
    EXPECT_EQ(Mode(), GetParam().Mode);
    // Opposite corners must mirror each other: -22 and 22 pass and give a side of 44.
    EXPECT_EQ(layout.BoundsMin, -layout.BoundsMax);
    const float side = layout.BoundsMax.x - layout.BoundsMin.x;
    if (Mode() == ArenaMode::Deathmatch) {
        EXPECT_GE(side, 40.0f);
        EXPECT_LE(side, 48.0f);
        EXPECT_FALSE(MatchArenaFormat::ZoneOf(layout).has_value());
    } else {
        EXPECT_GE(side, 80.0f);
        EXPECT_LE(side, 100.0f);
    }
}

TEST_P(ShippedArenaTest, HoldsEnoughForTenCombatants)
{
    const ArenaLayout& layout = Layout();
    const bool battleRoyale = Mode() == ArenaMode::BattleRoyale;
    EXPECT_GE(SpawnPoints().size(), battleRoyale ? 16u : 10u);
    EXPECT_GE(GemPlaces().size(), battleRoyale ? 12u : 8u);
    EXPECT_GE(layout.PatchesOf(MatchArenaFormat::Bush).size(), 4u);
    // Counts cells over all bush patches, since four patches alone could still be tiny.
    EXPECT_GE(layout.PatchCellCount(MatchArenaFormat::Bush), 40);
    EXPECT_GE(layout.Props.size(), 6u);
    EXPECT_GE(layout.Walls.size(), 4u);
}

TEST_P(ShippedArenaTest, SpawnPointsStandWellApart)
{
    const auto& points = SpawnPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a point with itself: 16
        // points make 120 pairs.
        for (size_t j = i + 1; j < points.size(); ++j) {
            // Closer than the respawn rule's 10 m, one combatant would block the other's point.
            EXPECT_GT(Vector3::Distance(points[i], points[j]), 10.0f) << "spawn points " << i << " and " << j;
        }
    }
}

TEST_P(ShippedArenaTest, SpawnPointsAndPickupPlacesLieOnTheMesh)
{
    for (const auto* places : {&SpawnPoints(), &GemPlaces(), &AidKitPlaces()}) {
        for (const Vector3& place : *places) {
            EXPECT_TRUE(OnMesh(place)) << place.x << ", " << place.z;
        }
    }
}

TEST_P(ShippedArenaTest, EverySpawnPointReachesEveryOther)
{
    const auto& points = SpawnPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            EXPECT_EQ(Mesh().FindPath(points[i], points[j], corners), NavPathStatus::Complete)
                << "spawn points " << i << " and " << j;
        }
    }
}

TEST_P(ShippedArenaTest, PickupPlacesCanBeReachedFromASpawnPoint)
{
    // One start is enough, because the test above already requires a complete path between every
    // two spawn points.
    const Vector3 start = SpawnPoints().front();
    for (const auto* places : {&GemPlaces(), &AidKitPlaces()}) {
        for (const Vector3& place : *places) {
            EXPECT_EQ(Mesh().FindPath(start, place, corners), NavPathStatus::Complete) << place.x << ", " << place.z;
        }
    }
}

TEST_P(ShippedArenaTest, PathsBetweenSpawnPointsStayOnTheMeshClearOfWalls)
{
    const ArenaLayout& layout = Layout();
    // The mesh follows the level to within a voxel.
    const float wanted = Mesh().GetSettings().AgentRadius - Mesh().GetSettings().CellSize;
    // The smallest clearance over all paths, so a failure at the end reports the worst spot. With
    // a radius of 0.5 and cells of 0.1, say, it must reach 0.4.
    float closest = 1e9f;
    const std::vector<Vector3>& spawns = SpawnPoints();
    for (size_t i = 0; i < spawns.size(); ++i) {
        for (size_t j = i + 1; j < spawns.size(); ++j) {
            ASSERT_NE(Mesh().FindPath(spawns[i], spawns[j], corners), NavPathStatus::Invalid);
            for (size_t k = 1; k < corners.size(); ++k) {
                const float length = HorizontalDistance(corners[k - 1], corners[k]);
                // A segment of 0.6 is sampled at 0, 0.25 and 0.5; its end corner is then the first
                // sample of the next segment.
                for (float along = 0.0f; along <= length; along += 0.25f) {
                    const Vector3 point = Vector3::Lerp(corners[k - 1], corners[k], along / length);
                    ASSERT_TRUE(OnMesh(point)) << point.x << ", " << point.z;
                    closest = std::min(closest, Clearance(layout, point));
                }
            }
        }
    }
    EXPECT_GE(closest, wanted);
}

// A parameterized test runs for every value its suite is instantiated with, so tests for one mode
// need a suite of their own.
class ShippedDeathmatchArenaTest : public ShippedArenaTest {};
class ShippedBattleRoyaleArenaTest : public ShippedArenaTest {};

TEST_P(ShippedDeathmatchArenaTest, WanderingPointsMostlyLandOnTheMesh)
{
    // Bots wander to whole-metre points in [-20, 19] on x and z; a point inside
    // a wall is snapped beside it when the mesh lies within the query extents.
    const Vector3 start = SpawnPoints().front();
    int reached = 0;
    int total = 0;
    for (int x = -20; x <= 19; ++x) {
        for (int z = -20; z <= 19; ++z) {
            // The comparison adds 1 or 0. There are 40 by 40 = 1600 targets, so at least 1520 must
            // be reached.
            reached += Mesh().FindPath(start, {float(x), 0.0f, float(z)}, corners) == NavPathStatus::Complete;
            ++total;
        }
    }
    EXPECT_GE(static_cast<float>(reached) / total, 0.95f) << reached << " of " << total;
}

TEST_P(ShippedBattleRoyaleArenaTest, ZoneCoversTheSpawnPoints)
{
    const std::optional<ArenaZone> zone = MatchArenaFormat::ZoneOf(Layout());
    ASSERT_TRUE(zone.has_value());
    for (const Vector3& point : SpawnPoints()) {
        EXPECT_LT(Vector3::Distance(point, zone->Center), zone->Radius);
    }
}

// Each name is both the file name without its extension and the test's suffix, so it must keep to
// letters, digits and underscores.
const ShippedArena Deathmatch[] = {{"DM_Canyon", ArenaMode::Deathmatch},
                                   {"DM_Farm", ArenaMode::Deathmatch},
                                   {"DM_Maya", ArenaMode::Deathmatch},
                                   {"DM_Tropical", ArenaMode::Deathmatch}};
const ShippedArena BattleRoyale[] = {{"BR_Tropical", ArenaMode::BattleRoyale}};

std::string NameOf(const ::testing::TestParamInfo<ShippedArena>& info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Deathmatch, ShippedArenaTest, ::testing::ValuesIn(Deathmatch), NameOf);
// Two instantiations of the same suite need different prefixes; a prefix may be used again for
// another suite, as below.
INSTANTIATE_TEST_SUITE_P(BattleRoyale, ShippedArenaTest, ::testing::ValuesIn(BattleRoyale), NameOf);
INSTANTIATE_TEST_SUITE_P(Deathmatch, ShippedDeathmatchArenaTest, ::testing::ValuesIn(Deathmatch), NameOf);
INSTANTIATE_TEST_SUITE_P(BattleRoyale, ShippedBattleRoyaleArenaTest, ::testing::ValuesIn(BattleRoyale), NameOf);

} // namespace
} // namespace Development::Match::Tests
