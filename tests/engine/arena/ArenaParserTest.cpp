/*
 * Checks how arena text becomes a layout and how faults in it are reported. Most tests parse a
 * small grid written in place and compare the resulting boxes, places and patches with positions
 * worked out by hand. They use one of two formats: the engine's own, or a test game's, which adds
 * a header key and two kinds of cell. A table of faulty texts then pins down the file, line and
 * reason of the errors, and the last tests load real files from a temporary folder.
 */
#include "engine/arena/ArenaParser.h"
#include "engine/arena/ArenaFormatError.h"
#include "tests/engine/arena/TestArenaFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Engine::Tests {
namespace {

// Scenery alone: no kinds or header keys of a game.
const ArenaFormat Plain;
// Adds the spot (S), the shrub (*) and the weather header, and rejects an arena that lacks a spot
// or the weather. That is why the game grids below contain an S even where the test is about
// something else.
const TestArenaFormat Game;

constexpr const char* SmallHeader = "arena Test\ncell 1\ngrid\n";
constexpr const char* GameHeader = "arena Test\ncell 1\nweather sun\ngrid\n";

// The header can be replaced, which a test needs in order to add legend lines.
ArenaLayout ParseGrid(const std::string& grid, const std::string& header = SmallHeader)
{
    return ArenaParser::Parse(header + grid, "Test.arena", Plain);
}

ArenaLayout ParseGameGrid(const std::string& grid)
{
    return ArenaParser::Parse(GameHeader + grid, "Test.arena", Game);
}

TEST(ArenaParserTest, ReadsTheHeader)
{
    const ArenaLayout layout = ArenaParser::Parse("// a comment\n"
                                                  "arena BR_Test\n"
                                                  "cell 2\n"
                                                  "grid\n"
                                                  "....\n"
                                                  "....\n",
                                                  "BR_Test.arena", Plain);
    EXPECT_EQ(layout.Name, "BR_Test");
    EXPECT_EQ(layout.CellSize, 2.0f);
    EXPECT_EQ(layout.Columns, 4);
    EXPECT_EQ(layout.Rows, 2);
    // The name and cell size have fields of their own; Header is for the keys a game adds, and the
    // plain format has none.
    EXPECT_TRUE(layout.Header.empty());
}

TEST(ArenaParserTest, KeepsTheHeaderLinesOfTheGamesKeys)
{
    const ArenaLayout layout = ArenaParser::Parse("arena T\ncell 1\n\nweather   rain\ngrid\nS.\n", "T.arena", Game);
    const ArenaHeaderLine* weather = layout.HeaderLine("weather");
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->Line, 4);
    EXPECT_EQ(weather->Words, (std::vector<std::string>{"weather", "rain"}));
    EXPECT_EQ(layout.HeaderLine("mode"), nullptr);
}

TEST(ArenaParserTest, CentresTheGridOnTheOriginWithTheFirstRowFarthest)
{
    const ArenaLayout layout = ParseGameGrid("S..S\n"
                                             "....\n"
                                             "S...\n");
    // Four columns and three rows of size 1 reach from -2 to 2 in x and from -1.5 to 1.5 in z.
    EXPECT_EQ(layout.BoundsMin, Vector3(-2.0f, 0.0f, -1.5f));
    EXPECT_EQ(layout.BoundsMax, Vector3(2.0f, 0.0f, 1.5f));
    // Places come in reading order, at the centres of their cells. The first row has the largest
    // z, so the S in row 0, column 3 is at x = -2 + 3.5 = 1.5 and z = 1.5 - 0.5 = 1.
    EXPECT_EQ(layout.PlacesOf(TestArenaFormat::Spot),
              (std::vector<Vector3>{{-1.5f, 0.0f, 1.0f}, {1.5f, 0.0f, 1.0f}, {-1.5f, 0.0f, -1.0f}}));
}

TEST(ArenaParserTest, MergesABlockOfWallCellsIntoOneBox)
{
    const ArenaLayout layout = ParseGrid("......\n"
                                         ".####.\n"
                                         ".####.\n"
                                         ".####.\n");
    ASSERT_EQ(layout.Walls.size(), 1u);
    // The block fills columns 1 to 4 and rows 1 to 3, so x runs from -2 to 2 and z from 1 down to
    // -2, centred at -0.5. A plain wall is 3 high and stands on the ground, so its centre is at
    // 1.5.
    EXPECT_EQ(layout.Walls[0].Size, Vector3(4.0f, 3.0f, 3.0f));
    EXPECT_EQ(layout.Walls[0].Center, Vector3(0.0f, 1.5f, -0.5f));
}

TEST(ArenaParserTest, MergesRunsIntoFewBoxesCoveringEveryWallCell)
{
    const ArenaLayout layout = ParseGrid(".#######\n"
                                         ".#......\n"
                                         ".#..##..\n"
                                         ".#..##..\n");
    // The top row, the left column below it and the block.
    ASSERT_EQ(layout.Walls.size(), 3u);
    float area = 0.0f;
    for (const ArenaBox& wall : layout.Walls) {
        area += wall.Size.x * wall.Size.z;
    }
    // The grid has 14 wall cells of area 1. A larger sum would mean that boxes overlap, a smaller
    // one that cells were left out.
    EXPECT_EQ(area, 7.0f + 3.0f + 4.0f);
}

TEST(ArenaParserTest, KeepsWallsOfDifferentHeightsApart)
{
    // The four cells touch in one row and would form a single box if the height were not compared.
    // The legend makes H a wall of height 5, next to the default of 3.
    const ArenaLayout layout = ParseGrid("..##HH\n", "arena Test\ncell 1\nlegend H wall 5\ngrid\n");
    ASSERT_EQ(layout.Walls.size(), 2u);
    EXPECT_EQ(layout.Walls[0].Size, Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_EQ(layout.Walls[1].Size, Vector3(2.0f, 5.0f, 1.0f));
    EXPECT_EQ(layout.Walls[1].Center.y, 2.5f);
}

TEST(ArenaParserTest, ReadsCoverPropsAndTrees)
{
    const ArenaLayout layout = ParseGrid(".==o\n"
                                         "T..o\n");
    ASSERT_EQ(layout.Covers.size(), 1u);
    // The two neighbouring cover cells become one box, as walls do.
    EXPECT_EQ(layout.Covers[0].Size, Vector3(2.0f, 1.0f, 1.0f));
    // Props stay one per cell: each one is shot apart on its own.
    ASSERT_EQ(layout.Props.size(), 2u);
    EXPECT_EQ(layout.Props[0].Center.x, 1.5f);
    // A prop is narrower than its cell, unlike walls and cover, which fill theirs.
    EXPECT_LT(layout.Props[0].Size.x, 1.0f);
    ASSERT_EQ(layout.Trees.size(), 1u);
    // The base is at the centre of the cell on the ground: row 1 of two rows has z = 1 - 1.5 =
    // -0.5.
    EXPECT_EQ(layout.Trees[0].Base, Vector3(-1.5f, 0.0f, -0.5f));
    EXPECT_EQ(layout.Trees[0].Height, 4.0f);
}

TEST(ArenaParserTest, GroupsTheCellsOfAPatchKindThatTouchSideBySide)
{
    const ArenaLayout layout = ParseGameGrid("S**...\n"
                                             ".*...*\n"
                                             "..*...\n");
    // The corner-touching cell at the bottom is a patch of its own.
    const std::vector<ArenaPatch>& patches = layout.PatchesOf(TestArenaFormat::Shrub);
    // The patches are the three joined cells at the top left, the lone cell at the right and the
    // one at the bottom: 3 + 1 + 1 = 5 cells.
    ASSERT_EQ(patches.size(), 3u);
    EXPECT_EQ(patches[0].Cells.size(), 3u);
    // The bounds follow the outer edges of the cells, not their centres: columns 1 and 2 of six
    // span x from -2 to 0, and rows 0 and 1 span z from 1.5 down to -0.5. The box also takes in a
    // corner cell that is not part of the patch.
    EXPECT_EQ(patches[0].Min, Vector3(-2.0f, 0.0f, -0.5f));
    EXPECT_EQ(patches[0].Max, Vector3(0.0f, 0.0f, 1.5f));
    EXPECT_EQ(layout.PatchCellCount(TestArenaFormat::Shrub), 5);
}

TEST(ArenaParserTest, ALegendLineGivesAGamesKindAnotherSymbolThatJoinsItsPatches)
{
    const ArenaLayout layout = ArenaParser::Parse(
        "arena T\ncell 1\nweather sun\nlegend B shrub\nlegend P spot\ngrid\nS*B.P\n", "T.arena", Game);
    // The '*' and the 'B' are neighbours of the same kind, so they form one patch; grouping goes
    // by kind, not by symbol.
    ASSERT_EQ(layout.PatchesOf(TestArenaFormat::Shrub).size(), 1u);
    EXPECT_EQ(layout.PatchCellCount(TestArenaFormat::Shrub), 2);
    EXPECT_EQ(layout.PlacesOf(TestArenaFormat::Spot).size(), 2u);
    // Asking for an unknown kind gives an empty list, not an error.
    EXPECT_TRUE(layout.PlacesOf("nothing").empty());
}

TEST(ArenaParserTest, EveryKindOfTheFormatIsListedEvenWhenTheArenaHasNone)
{
    const ArenaLayout layout = ParseGameGrid("S.\n");
    // Looks in the map itself, because PlacesOf and PatchesOf return an empty list for a kind that
    // is not listed too and could not show the difference.
    EXPECT_EQ(layout.Places.count(std::string(TestArenaFormat::Spot)), 1u);
    EXPECT_EQ(layout.Patches.count(std::string(TestArenaFormat::Shrub)), 1u);
    EXPECT_TRUE(layout.PatchesOf(TestArenaFormat::Shrub).empty());
}

TEST(ArenaParserTest, TheGamesCellsAreGroundToTheEngine)
{
    const ArenaLayout layout = ParseGameGrid("S*\n");
    ASSERT_EQ(layout.Ground.size(), 1u);
    // One box across both cells shows that the spot and the shrub do not split the ground beneath
    // them. Ground has no thickness.
    EXPECT_EQ(layout.Ground[0].Size, Vector3(2.0f, 0.0f, 1.0f));
}

TEST(ArenaParserTest, LeavesWaterWithoutGround)
{
    const ArenaLayout layout = ParseGrid("..~~\n"
                                         "..~~\n");
    ASSERT_EQ(layout.Water.size(), 1u);
    EXPECT_EQ(layout.Water[0].Center.x, 1.0f);
    ASSERT_EQ(layout.Ground.size(), 1u);
    // The ground stops at the water's edge: it covers x from -2 to 0, the water 0 to 2.
    EXPECT_EQ(layout.Ground[0].Center.x, -1.0f);
    EXPECT_EQ(layout.Ground[0].Size, Vector3(2.0f, 0.0f, 2.0f));
}

TEST(ArenaParserTest, AcceptsWindowsLineEndsAndTrailingBlankLines)
{
    // A carriage return left on a row would count as a third cell. Blank lines are accepted after
    // the grid, whereas one between two rows is a fault, as the cases below show.
    const ArenaLayout layout =
        ArenaParser::Parse("arena Test\r\ncell 1\r\ngrid\r\n..\r\n..\r\n\r\n\n", "Test.arena", Plain);
    EXPECT_EQ(layout.Columns, 2);
    EXPECT_EQ(layout.Rows, 2);
}

struct ErrorCase {
    const char* Name;
    std::string Text;
    // Counted from 1, with blank lines included.
    int Line;
    std::string Reason;
    // Comes last with a default, so cases for the plain format can leave it out.
    const ArenaFormat* With = &Plain;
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
        ArenaParser::Parse(c.Text, "DM_Canyon.arena", *c.With);
        // Reached when parsing succeeds; without it, a faulty text that was accepted would pass
        // the test unnoticed.
        FAIL() << "parsed without error";
    } catch (const ArenaFormatError& error) {
        EXPECT_EQ(error.File(), "DM_Canyon.arena");
        EXPECT_EQ(error.Line(), c.Line);
        EXPECT_EQ(error.Reason(), c.Reason);
        EXPECT_EQ(std::string(error.what()), "DM_Canyon.arena:" + std::to_string(c.Line) + ": " + c.Reason);
    }
}

const std::string Head = "arena DM_Canyon\ncell 1\n";
const std::string GameHead = Head + "weather sun\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, ArenaParserErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownCell", Head + "grid\n....\n.Q..\n", 5, "unknown cell 'Q' in column 2"},
        ErrorCase{"ControlCharacter", Head + "grid\n..\t.\n", 4, "unknown cell 0x09 in column 3"},
        ErrorCase{"RaggedRow", Head + "grid\n....\n...\n", 5, "row has 3 cells, expected 4 like the first row"},
        ErrorCase{"BlankRowInsideTheGrid", Head + "grid\n....\n\n....\n", 5,
                  "row has 0 cells, expected 4 like the first row"},
        ErrorCase{"MissingName", "cell 1\ngrid\n..\n", 2, "missing header 'arena'"},
        ErrorCase{"MissingCell", "arena DM_Canyon\ngrid\n..\n", 2, "missing header 'cell'"},
        ErrorCase{"MissingGrid", Head, 3, "missing 'grid' line"},
        ErrorCase{"EmptyGrid", Head + "grid\n\n", 3, "the grid has no rows"},
        ErrorCase{"UnknownHeader", Head + "size 40\ngrid\n..\n", 3, "unknown header 'size'"},
        ErrorCase{"AGamesKeyWithoutTheGame", Head + "weather sun\ngrid\n..\n", 3, "unknown header 'weather'"},
        ErrorCase{"RepeatedHeader", Head + "cell 2\ngrid\n..\n", 3, "'cell' given twice"},
        ErrorCase{"BadNumber", "arena DM_Canyon\ncell one\ngrid\n..\n", 2, "cell: expected a number, got 'one'"},
        ErrorCase{"ZeroCell", "arena DM_Canyon\ncell 0\ngrid\n..\n", 2, "cell size must be above 0 and at most 100"},
        ErrorCase{"UnknownLegendKind", Head + "legend X lava\ngrid\n..\n", 3, "unknown kind 'lava' in legend"},
        ErrorCase{"AGamesKindWithoutTheGame", Head + "legend X shrub\ngrid\n..\n", 3, "unknown kind 'shrub' in legend"},
        ErrorCase{"HeightOnWater", Head + "legend X water 2\ngrid\n..\n", 3, "a water has no height"},
        ErrorCase{"NegativeHeight", Head + "legend X wall -2\ngrid\n..\n", 3, "height must be positive"},
        ErrorCase{"LongLegendSymbol", Head + "legend XY wall\ngrid\n..\n", 3,
                  "expected 'legend <symbol> <kind> [height]'"},
        // The game's own faults, named with the file by the parser.
        ErrorCase{"HeightOnAGamesKind", GameHead + "legend X shrub 2\ngrid\nS.\n", 4, "a shrub has no height", &Game},
        ErrorCase{"GamesHeaderLine", GameHead + "weather fog\ngrid\nS.\n", 4, "'weather' given twice", &Game},
        ErrorCase{"GamesHeaderLineValue", Head + "weather fog\ngrid\nS.\n", 3, "unknown weather 'fog'", &Game},
        ErrorCase{"GamesHeaderLineWords", Head + "weather\ngrid\nS.\n", 3, "expected 'weather sun|rain'", &Game},
        ErrorCase{"GamesHeaderCheck", Head + "grid\nS.\n", 3, "missing header 'weather'", &Game},
        ErrorCase{"TheEnginesChecksComeFirst", "arena DM_Canyon\ngrid\nS.\n", 2, "missing header 'cell'", &Game},
        ErrorCase{"GamesLayoutCheck", GameHead + "grid\n..\n", 4, "no spots", &Game}),
    [](const auto& info) { return std::string(info.param.Name); });

class ArenaFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the name of the running test, so tests of this fixture do not touch
        // each other's files. TearDown also runs after a failed assertion, so the folder is
        // removed then too.
        folder = std::filesystem::temp_directory_path() /
                 ("thicket-arena-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path = folder / name;
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before the path is handed to Load.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(ArenaFileTest, LoadsAFileNamedAfterItsArena)
{
    const auto path = Write("DM_Canyon.arena", Head + "grid\n..\n");
    EXPECT_EQ(ArenaParser::Load(path, Plain).Name, "DM_Canyon");
}

TEST_F(ArenaFileTest, RejectsAFileNamedForAnotherArena)
{
    // The text is valid in itself, so the error can come from nothing but the comparison of the
    // arena's name with the file name less its extension.
    const auto path = Write("DM_Farm.arena", Head + "grid\n..\n");
    try {
        ArenaParser::Load(path, Plain);
        FAIL() << "loaded";
    } catch (const ArenaFormatError& error) {
        EXPECT_STREQ(error.what(), "DM_Farm.arena:1: names the arena 'DM_Canyon' in a file for 'DM_Farm'");
    }
}

TEST_F(ArenaFileTest, RejectsAMissingFile)
{
    try {
        ArenaParser::Load(folder / "DM_Nowhere.arena", Plain);
        FAIL() << "loaded";
    } catch (const ArenaFormatError& error) {
        // There is no line to point to, so the message has the file name and the reason without a
        // number between them, and leaves out the folder.
        EXPECT_STREQ(error.what(), "DM_Nowhere.arena: cannot be opened");
    }
}

} // namespace
} // namespace Engine::Tests
