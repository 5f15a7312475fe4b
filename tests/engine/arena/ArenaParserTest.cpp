#include "engine/arena/ArenaParser.h"
#include "engine/arena/ArenaFormatError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Engine {
namespace {

constexpr const char* SmallHeader = "arena Test\nmode Deathmatch\ncell 1\ngrid\n";

ArenaLayout ParseGrid(const std::string& grid, const std::string& header = SmallHeader)
{
    return ArenaParser::Parse(header + grid, "Test.arena");
}

TEST(ArenaParserTest, ReadsTheHeader)
{
    const ArenaLayout layout = ArenaParser::Parse("// a comment\n"
                                                  "arena BR_Test\n"
                                                  "mode BattleRoyale\n"
                                                  "cell 2\n"
                                                  "zone 1 -2 30\n"
                                                  "grid\n"
                                                  "S...\n"
                                                  "....\n",
                                                  "BR_Test.arena");
    EXPECT_EQ(layout.Name, "BR_Test");
    EXPECT_EQ(layout.Mode, ArenaMode::BattleRoyale);
    EXPECT_EQ(layout.CellSize, 2.0f);
    EXPECT_EQ(layout.Columns, 4);
    EXPECT_EQ(layout.Rows, 2);
    ASSERT_TRUE(layout.Zone.has_value());
    EXPECT_EQ(layout.Zone->Center, Vector3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(layout.Zone->Radius, 30.0f);
}

TEST(ArenaParserTest, CentresTheGridOnTheOriginWithTheFirstRowFarthest)
{
    const ArenaLayout layout = ParseGrid("S..G\n"
                                         "....\n"
                                         "A...\n");
    EXPECT_EQ(layout.BoundsMin, Vector3(-2.0f, 0.0f, -1.5f));
    EXPECT_EQ(layout.BoundsMax, Vector3(2.0f, 0.0f, 1.5f));
    ASSERT_EQ(layout.SpawnPoints.size(), 1u);
    EXPECT_EQ(layout.SpawnPoints[0], Vector3(-1.5f, 0.0f, 1.0f));
    ASSERT_EQ(layout.GemPlaces.size(), 1u);
    EXPECT_EQ(layout.GemPlaces[0], Vector3(1.5f, 0.0f, 1.0f));
    ASSERT_EQ(layout.AidKitPlaces.size(), 1u);
    EXPECT_EQ(layout.AidKitPlaces[0], Vector3(-1.5f, 0.0f, -1.0f));
}

TEST(ArenaParserTest, MergesABlockOfWallCellsIntoOneBox)
{
    const ArenaLayout layout = ParseGrid("S.....\n"
                                         ".####.\n"
                                         ".####.\n"
                                         ".####.\n");
    ASSERT_EQ(layout.Walls.size(), 1u);
    EXPECT_EQ(layout.Walls[0].Size, Vector3(4.0f, 3.0f, 3.0f));
    EXPECT_EQ(layout.Walls[0].Center, Vector3(0.0f, 1.5f, -0.5f));
}

TEST(ArenaParserTest, MergesRunsIntoFewBoxesCoveringEveryWallCell)
{
    const ArenaLayout layout = ParseGrid("S#######\n"
                                         ".#......\n"
                                         ".#..##..\n"
                                         ".#..##..\n");
    // The top row, the left column below it and the block.
    ASSERT_EQ(layout.Walls.size(), 3u);
    float area = 0.0f;
    for (const ArenaBox& wall : layout.Walls) {
        area += wall.Size.x * wall.Size.z;
    }
    EXPECT_EQ(area, 7.0f + 3.0f + 4.0f);
}

TEST(ArenaParserTest, KeepsWallsOfDifferentHeightsApart)
{
    const ArenaLayout layout = ParseGrid("S.##HH\n", "arena Test\nmode Deathmatch\ncell 1\nlegend H wall 5\ngrid\n");
    ASSERT_EQ(layout.Walls.size(), 2u);
    EXPECT_EQ(layout.Walls[0].Size, Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_EQ(layout.Walls[1].Size, Vector3(2.0f, 5.0f, 1.0f));
    EXPECT_EQ(layout.Walls[1].Center.y, 2.5f);
}

TEST(ArenaParserTest, ReadsCoverPropsAndTrees)
{
    const ArenaLayout layout = ParseGrid("S==o\n"
                                         "T..o\n");
    ASSERT_EQ(layout.Covers.size(), 1u);
    EXPECT_EQ(layout.Covers[0].Size, Vector3(2.0f, 1.0f, 1.0f));
    // Props stay one per cell: each one is shot apart on its own.
    ASSERT_EQ(layout.Props.size(), 2u);
    EXPECT_EQ(layout.Props[0].Center.x, 1.5f);
    EXPECT_LT(layout.Props[0].Size.x, 1.0f);
    ASSERT_EQ(layout.Trees.size(), 1u);
    EXPECT_EQ(layout.Trees[0].Base, Vector3(-1.5f, 0.0f, -0.5f));
    EXPECT_EQ(layout.Trees[0].Height, 4.0f);
}

TEST(ArenaParserTest, GroupsBushCellsThatTouchSideBySide)
{
    const ArenaLayout layout = ParseGrid("S**...\n"
                                         ".*...*\n"
                                         "..*...\n");
    // The corner-touching bush at the bottom is a patch of its own.
    ASSERT_EQ(layout.BushPatches.size(), 3u);
    EXPECT_EQ(layout.BushPatches[0].Cells.size(), 3u);
    EXPECT_EQ(layout.BushPatches[0].Min, Vector3(-2.0f, 0.0f, -0.5f));
    EXPECT_EQ(layout.BushPatches[0].Max, Vector3(0.0f, 0.0f, 1.5f));
    EXPECT_EQ(layout.BushCount(), 5);
}

TEST(ArenaParserTest, LeavesWaterWithoutGround)
{
    const ArenaLayout layout = ParseGrid("S.~~\n"
                                         "..~~\n");
    ASSERT_EQ(layout.Water.size(), 1u);
    EXPECT_EQ(layout.Water[0].Center.x, 1.0f);
    ASSERT_EQ(layout.Ground.size(), 1u);
    EXPECT_EQ(layout.Ground[0].Center.x, -1.0f);
    EXPECT_EQ(layout.Ground[0].Size, Vector3(2.0f, 0.0f, 2.0f));
}

TEST(ArenaParserTest, AcceptsWindowsLineEndsAndTrailingBlankLines)
{
    const ArenaLayout layout =
        ArenaParser::Parse("arena Test\r\nmode Deathmatch\r\ncell 1\r\ngrid\r\nS.\r\n..\r\n\r\n\n", "Test.arena");
    EXPECT_EQ(layout.Columns, 2);
    EXPECT_EQ(layout.Rows, 2);
}

struct ErrorCase {
    const char* Name;
    std::string Text;
    int Line;
    std::string Reason;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ArenaParserErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ArenaParserErrorTest, NamesTheFileTheLineAndTheReason)
{
    const ErrorCase& c = GetParam();
    try {
        ArenaParser::Parse(c.Text, "DM_Canyon.arena");
        FAIL() << "parsed without error";
    } catch (const ArenaFormatError& error) {
        EXPECT_EQ(error.File(), "DM_Canyon.arena");
        EXPECT_EQ(error.Line(), c.Line);
        EXPECT_EQ(error.Reason(), c.Reason);
        EXPECT_EQ(std::string(error.what()), "DM_Canyon.arena:" + std::to_string(c.Line) + ": " + c.Reason);
    }
}

const std::string Head = "arena DM_Canyon\nmode Deathmatch\ncell 1\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, ArenaParserErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownCell", Head + "grid\nS...\n.Q..\n", 6, "unknown cell 'Q' in column 2"},
        ErrorCase{"ControlCharacter", Head + "grid\nS.\t.\n", 5, "unknown cell 0x09 in column 3"},
        ErrorCase{"RaggedRow", Head + "grid\nS...\n...\n", 6, "row has 3 cells, expected 4 like the first row"},
        ErrorCase{"BlankRowInsideTheGrid", Head + "grid\nS...\n\n....\n", 6,
                  "row has 0 cells, expected 4 like the first row"},
        ErrorCase{"MissingName", "mode Deathmatch\ncell 1\ngrid\nS.\n", 3, "missing header 'arena'"},
        ErrorCase{"MissingMode", "arena DM_Canyon\ncell 1\ngrid\nS.\n", 3, "missing header 'mode'"},
        ErrorCase{"MissingCell", "arena DM_Canyon\nmode Deathmatch\ngrid\nS.\n", 3, "missing header 'cell'"},
        ErrorCase{"MissingGrid", Head, 4, "missing 'grid' line"},
        ErrorCase{"EmptyGrid", Head + "grid\n\n", 4, "the grid has no rows"},
        ErrorCase{"NoSpawnPoints", Head + "grid\n....\n.##.\n", 4, "no spawn points"},
        ErrorCase{"UnknownHeader", Head + "size 40\ngrid\nS.\n", 4, "unknown header 'size'"},
        ErrorCase{"RepeatedHeader", Head + "cell 2\ngrid\nS.\n", 4, "'cell' given twice"},
        ErrorCase{"BadNumber", "arena DM_Canyon\nmode Deathmatch\ncell one\ngrid\nS.\n", 3,
                  "cell: expected a number, got 'one'"},
        ErrorCase{"ZeroCell", "arena DM_Canyon\nmode Deathmatch\ncell 0\ngrid\nS.\n", 3,
                  "cell size must be above 0 and at most 100"},
        ErrorCase{"UnknownMode", "arena DM_Canyon\nmode Capture\ncell 1\ngrid\nS.\n", 2, "unknown mode 'Capture'"},
        ErrorCase{"UnknownLegendKind", Head + "legend X lava\ngrid\nS.\n", 4, "unknown kind 'lava' in legend"},
        ErrorCase{"HeightOnABush", Head + "legend X bush 2\ngrid\nS.\n", 4, "a bush has no height"},
        ErrorCase{"NegativeHeight", Head + "legend X wall -2\ngrid\nS.\n", 4, "height must be positive"},
        ErrorCase{"LongLegendSymbol", Head + "legend XY wall\ngrid\nS.\n", 4,
                  "expected 'legend <symbol> <kind> [height]'"},
        ErrorCase{"ZoneInDeathmatch", Head + "zone 0 0 10\ngrid\nS.\n", 4, "'zone' is only for Battle Royale arenas"},
        ErrorCase{"BattleRoyaleWithoutZone", "arena DM_Canyon\nmode BattleRoyale\ncell 1\ngrid\nS.\n", 4,
                  "missing header 'zone' (a Battle Royale arena needs its first zone)"},
        ErrorCase{"ShortZone", "arena DM_Canyon\nmode BattleRoyale\ncell 1\nzone 0 0\ngrid\nS.\n", 4,
                  "expected 'zone <x> <z> <radius>'"}),
    [](const auto& info) { return std::string(info.param.Name); });

class ArenaFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("thicket-arena-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path = folder / name;
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(ArenaFileTest, LoadsAFileNamedAfterItsArena)
{
    const auto path = Write("DM_Canyon.arena", Head + "grid\nS.\n");
    EXPECT_EQ(ArenaParser::Load(path).Name, "DM_Canyon");
}

TEST_F(ArenaFileTest, RejectsAFileNamedForAnotherArena)
{
    const auto path = Write("DM_Farm.arena", Head + "grid\nS.\n");
    try {
        ArenaParser::Load(path);
        FAIL() << "loaded";
    } catch (const ArenaFormatError& error) {
        EXPECT_STREQ(error.what(), "DM_Farm.arena:1: names the arena 'DM_Canyon' in a file for 'DM_Farm'");
    }
}

TEST_F(ArenaFileTest, RejectsAMissingFile)
{
    try {
        ArenaParser::Load(folder / "DM_Nowhere.arena");
        FAIL() << "loaded";
    } catch (const ArenaFormatError& error) {
        EXPECT_STREQ(error.what(), "DM_Nowhere.arena: cannot be opened");
    }
}

} // namespace
} // namespace Engine
