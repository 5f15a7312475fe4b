/*
 * Feeds short arena texts to the arena parser together with the match's own format, and checks the
 * mode, zone, places and bush patches that come out, or the exact error for a faulty text. The
 * texts are strings in the tests, so no arena file is read and no runtime is started. Positions
 * follow from the grid being centred on the origin, with its first row at the greatest z.
 */
#include "game/match/MatchArenaFormat.h"
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaParser.h"

#include <gtest/gtest.h>

#include <string>

namespace Development::Match::Tests {
namespace {

using Engine::ArenaFormatError;
using Engine::ArenaLayout;
using Engine::ArenaParser;
using Engine::Vector3;

ArenaLayout Parse(const std::string& text)
{
    return ArenaParser::Parse(text, "Test.arena", MatchArenaFormat::Get());
}

TEST(MatchArenaFormatTest, ReadsTheModeAndTheFirstZone)
{
    // The zone's numbers are x, z and radius in world units. The cell size of 2 does not scale
    // them, so "1 -2 30" gives the centre (1, 0, -2).
    const ArenaLayout battle = Parse("arena BR_Test\nmode BattleRoyale\ncell 2\nzone 1 -2 30\ngrid\nS...\n....\n");
    EXPECT_EQ(MatchArenaFormat::ModeOf(battle), ArenaMode::BattleRoyale);
    const std::optional<ArenaZone> zone = MatchArenaFormat::ZoneOf(battle);
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->Center, Vector3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(zone->Radius, 30.0f);

    const ArenaLayout deathmatch = Parse("arena DM_Test\nmode Deathmatch\ncell 1\ngrid\nS.\n");
    EXPECT_EQ(MatchArenaFormat::ModeOf(deathmatch), ArenaMode::Deathmatch);
    EXPECT_FALSE(MatchArenaFormat::ZoneOf(deathmatch).has_value());
}

// The grid is 4 cells wide and 3 deep, so it spans x from -2 to 2 and z from 1.5 to -1.5. S in the
// first column and row has its centre at x = -2 + 0.5 = -1.5 and z = 1.5 - 0.5 = 1; A, two rows
// further down, is at z = -1.
TEST(MatchArenaFormatTest, SpawnPointsGemAndAidKitPlacesAreTheCentresOfTheirCells)
{
    const ArenaLayout layout = Parse("arena Test\nmode Deathmatch\ncell 1\ngrid\n"
                                     "S..G\n"
                                     "....\n"
                                     "A...\n");
    EXPECT_EQ(layout.PlacesOf(MatchArenaFormat::SpawnPoint), (std::vector<Vector3>{{-1.5f, 0.0f, 1.0f}}));
    EXPECT_EQ(layout.PlacesOf(MatchArenaFormat::GemPlace), (std::vector<Vector3>{{1.5f, 0.0f, 1.0f}}));
    EXPECT_EQ(layout.PlacesOf(MatchArenaFormat::AidKitPlace), (std::vector<Vector3>{{-1.5f, 0.0f, -1.0f}}));
}

// Both '*' and the legend letter B are bushes here and join into one patch. The first two rows
// give a patch of 3 cells; the cell at the far right is alone, and the one in the last row touches
// the first patch only at a corner, so it stays apart. That makes 3 patches and 5 cells.
TEST(MatchArenaFormatTest, BushCellsThatTouchSideBySideAreOnePatch)
{
    const ArenaLayout layout = Parse("arena Test\nmode Deathmatch\ncell 1\nlegend B bush\ngrid\n"
                                     "S*B...\n"
                                     ".*...*\n"
                                     "..*...\n");
    ASSERT_EQ(layout.PatchesOf(MatchArenaFormat::Bush).size(), 3u);
    EXPECT_EQ(layout.PatchesOf(MatchArenaFormat::Bush)[0].Cells.size(), 3u);
    EXPECT_EQ(layout.PatchCellCount(MatchArenaFormat::Bush), 5);
}

// Line counts from 1 within Text, and Reason is the message without the file name and line number
// that the test puts before it.
struct ErrorCase {
    const char* Name;
    std::string Text;
    int Line;
    std::string Reason;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.Name;
}

class MatchArenaFormatErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(MatchArenaFormatErrorTest, NamesTheFileTheLineAndTheReason)
{
    const ErrorCase& c = GetParam();
    try {
        // A text that parses runs on into FAIL. The whole message is compared, such as
        // "DM_Canyon.arena:4: 'mode' given twice".
        ArenaParser::Parse(c.Text, "DM_Canyon.arena", MatchArenaFormat::Get());
        FAIL() << "parsed without error";
    } catch (const ArenaFormatError& error) {
        EXPECT_EQ(std::string(error.what()), "DM_Canyon.arena:" + std::to_string(c.Line) + ": " + c.Reason);
    }
}

const std::string Head = "arena DM_Canyon\nmode Deathmatch\ncell 1\n";
const std::string BattleHead = "arena DM_Canyon\nmode BattleRoyale\ncell 1\n";

// A missing header or spawn point has no line of its own and is reported at the "grid" line; other
// faults name the line they stand on. The case names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, MatchArenaFormatErrorTest,
    ::testing::Values(
        ErrorCase{"NoSpawnPoints", Head + "grid\n....\n.##.\n", 4, "no spawn points"},
        ErrorCase{"MissingMode", "arena DM_Canyon\ncell 1\ngrid\nS.\n", 3, "missing header 'mode'"},
        ErrorCase{"UnknownMode", "arena DM_Canyon\nmode Capture\ncell 1\ngrid\nS.\n", 2, "unknown mode 'Capture'"},
        ErrorCase{"ModeWithoutAName", "arena DM_Canyon\nmode\ncell 1\ngrid\nS.\n", 2,
                  "expected 'mode Deathmatch|BattleRoyale'"},
        ErrorCase{"RepeatedMode", Head + "mode Deathmatch\ngrid\nS.\n", 4, "'mode' given twice"},
        ErrorCase{"HeightOnABush", Head + "legend X bush 2\ngrid\nS.\n", 4, "a bush has no height"},
        ErrorCase{"ZoneInDeathmatch", Head + "zone 0 0 10\ngrid\nS.\n", 4, "'zone' is only for Battle Royale arenas"},
        ErrorCase{"BattleRoyaleWithoutZone", BattleHead + "grid\nS.\n", 4,
                  "missing header 'zone' (a Battle Royale arena needs its first zone)"},
        ErrorCase{"ShortZone", BattleHead + "zone 0 0\ngrid\nS.\n", 4, "expected 'zone <x> <z> <radius>'"},
        ErrorCase{"ZoneNotANumber", BattleHead + "zone 0 north 5\ngrid\nS.\n", 4,
                  "zone z: expected a number, got 'north'"},
        ErrorCase{"ZoneWithoutRadius", BattleHead + "zone 0 0 0\ngrid\nS.\n", 4, "zone radius must be positive"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Development::Match::Tests
