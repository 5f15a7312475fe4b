/*
 * Checks which cell symbols leave ground that agents can walk on, by taking a small arena through
 * the whole chain. The text is parsed into a layout, the layout becomes navigation input, a mesh
 * is built from that, and the mesh is asked for the point nearest the centre.
 */
#include "engine/arena/ArenaGeometry.h"
#include "engine/arena/ArenaParser.h"
#include "engine/navigation/NavMesh.h"
#include "tests/engine/arena/TestArenaFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Tests {
namespace {

// Each feature sits in the middle of a 5 by 5 block of ground, so that only the
// feature itself can keep the block's centre off the mesh.
struct CellCase {
    char Symbol;
    bool Walkable;
};

void PrintTo(const CellCase& c, std::ostream* out)
{
    *out << c.Symbol;
}

class ArenaGeometryTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ArenaGeometryTest, DecidesWhereAgentsMayWalk)
{
    const CellCase& c = GetParam();
    // The S in the corner and the weather line are there because the test format rejects an arena
    // without them.
    std::string grid = "S....\n.....\n..X..\n.....\n.....\n";
    grid[grid.find('X')] = c.Symbol;
    const ArenaLayout layout =
        ArenaParser::Parse("arena Test\ncell 1\nweather sun\ngrid\n" + grid, "Test.arena", TestArenaFormat());
    const auto mesh = NavMesh::Build(ArenaGeometry::NavigationInput(layout));
    const auto sample = mesh->SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f);
    // Sampling may return a point up to 0.5 away, such as the mesh edge beside a blocked cell. The
    // centre counts as walkable if the point found lies within 0.05 of it horizontally.
    const bool onMesh = sample.has_value() && std::hypot(sample->x, sample->z) < 0.05f;
    EXPECT_EQ(onMesh, c.Walkable);
}

// Test names may not contain characters such as '#' or '~', so the cases are named by index.
INSTANTIATE_TEST_SUITE_P(Cells, ArenaGeometryTest,
                         ::testing::Values(CellCase{'.', true}, CellCase{'*', true}, CellCase{'S', true},
                                           CellCase{'#', false}, CellCase{'=', false}, CellCase{'o', false},
                                           CellCase{'T', false}, CellCase{'~', false}),
                         [](const auto& info) { return "Symbol" + std::to_string(info.index); });

} // namespace
} // namespace Engine::Tests
