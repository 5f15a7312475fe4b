/*
 * Checks that leaderboard files survive damage and sudden death of the game. The parameterized
 * test spoils one board file in one way, relaunches and expects that file to be kept aside, its
 * board to be refilled and the other statistics' files to stay as they were. The others check that
 * special characters survive a save and load, and that a process killed while saving leaves files
 * that still parse.
 */
#include "tests/game/leaderboards/LeaderboardFixture.h"

#include "tests/support/DamagedData.h"
#include "tests/support/KilledWriter.h"

#include "game/leaderboards/LeaderboardFile.h"
#include "game/leaderboards/LeaderboardKind.h"
#include "game/leaderboards/LeaderboardStatistics.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace Development::Leaderboards;
using Development::LeaderboardTime;
using Testing::Damage;
using Testing::DamageCase;

namespace {

// One test case: which board file to spoil, and how.
struct BoardDamage {
    // Points into the LeaderboardKinds table and doesn't own it.
    const LeaderboardKind* Kind;
    DamageCase Damage;
};

// Lets GoogleTest print the case readably when it fails.
std::ostream& operator<<(std::ostream& out, const BoardDamage& damage)
{
    return out << damage.Kind->FileName << " " << damage.Damage.Name;
}

// Pairs each board kind with each kind of damage, so 12 boards and 5 damages, say, would give 60
// cases.
std::vector<BoardDamage> EveryBoardDamage()
{
    std::vector<BoardDamage> cases;
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        for (const DamageCase& damage : Testing::EveryDamage()) {
            // The address is that of the table's element, as the loop variable is a reference; a
            // loop by value would leave dangling pointers here.
            cases.push_back({&kind, damage});
        }
    }
    return cases;
}

// Finds the copies put aside for one board. Including ".xml" in the prefix keeps a board whose
// name merely begins with this one from matching.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder, const std::string& name)
{
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".xml.corrupt-")) {
            aside.push_back(entry.path());
        }
    }
    return aside;
}

// Reads in binary, so the comparison with the damaged bytes is exact. A missing file reads as
// empty.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves both TEST_P and TEST_F tests; the latter have no parameter and must not call GetParam().
class BoardFilesTest : public Testing::LeaderboardFixture, public ::testing::WithParamInterface<BoardDamage> {
public:
    std::filesystem::path FileOf(const LeaderboardKind& kind)
    {
        return Platform().DataPath() / (std::string(kind.FileName) + ".xml");
    }
};

// Well-formed XML with a different layout, so parsing the XML alone wouldn't reveal that it
// doesn't fit.
constexpr const char* AnotherVersion = R"(<?xml version="1.0" encoding="utf-8"?>
<Leaderboard version="2"><Entries><Entry place="1" name="Ann" score="12"/></Entries></Leaderboard>
)";

INSTANTIATE_TEST_SUITE_P(EveryFileEveryDamage, BoardFilesTest, ::testing::ValuesIn(EveryBoardDamage()),
                         [](const auto& info) {
                             // Must be unique for each case and made of letters, digits and
                             // underscores, as GoogleTest demands of test names.
                             return std::string(info.param.Kind->FileName) + "_" + info.param.Damage.Name;
                         });

} // namespace

TEST_P(BoardFilesTest, ADamagedBoardIsKeptAsideAndStartsAfreshWhileTheOthersStay)
{
    const LeaderboardKind& kind = *GetParam().Kind;
    // The first run exists to produce a full set of genuine files, one of which is then spoiled.
    Launch();
    Quit();
    std::map<std::string, std::string> before;
    for (const LeaderboardKind& other : LeaderboardKinds) {
        before[std::string(other.FileName)] = FileText(std::string(other.FileName));
    }
    const std::string damaged =
        Testing::Damaged(before[std::string(kind.FileName)], GetParam().Damage.Kind, AnotherVersion);
    std::ofstream(FileOf(kind), std::ios::binary | std::ios::trunc) << damaged;
    // Leaves only the second launch's messages to be counted.
    GetLog().Clear();

    Launch();
    const std::vector<std::filesystem::path> aside = AsideFiles(Platform().DataPath(), std::string(kind.FileName));
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside.front()), damaged);
    // Exactly one warning: the damaged file is reported once and the intact ones not at all.
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, std::string(kind.FileName) + ".xml is damaged"));
    const Leaderboard& board = Board(kind.Type, kind.Time);
    // Starting afresh means a full board straight away, not an empty one.
    EXPECT_EQ(board.LeaderboardPlaces.size(), static_cast<size_t>(Places));
    // A weekly board begun anew is expected to match its statistic's daily board, place for place.
    if (kind.Time == LeaderboardTime::Weekly) {
        EXPECT_EQ(board.LeaderboardPlaces, Board(kind.Type, LeaderboardTime::Daily).LeaderboardPlaces);
    }
    // Boards of the other statistics are untouched (a new day's field also
    // joins the week's and all-time boards of its own statistic).
    for (const LeaderboardKind& other : LeaderboardKinds) {
        if (other.Type != kind.Type) {
            EXPECT_EQ(FileText(std::string(other.FileName)), before[std::string(other.FileName)]) << other.FileName;
        }
    }
}

TEST_F(BoardFilesTest, ABoardFileReadsBackAsWritten)
{
    Leaderboard board;
    // The name holds a non-ASCII letter and characters that XML must escape; the next place adds
    // an empty name and a negative score.
    board.SetPlace(LeaderboardPlace(1, "Zoë & <Co>", 12));
    board.SetPlace(LeaderboardPlace(2, "", -3));
    LeaderboardFile::Save(board, "DailyLevel");
    EXPECT_EQ(LeaderboardFile::Load("DailyLevel")->LeaderboardPlaces, board.LeaderboardPlaces);
    EXPECT_THAT(FileText("DailyLevel"), ::testing::HasSubstr("<Leaderboard xmlns:xsi=\"http://www.w3.org/2001/"
                                                             "XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/"
                                                             "XMLSchema\">"));
}

TEST_F(BoardFilesTest, AKillWhileTheBoardsAreSavedLeavesEveryFileWhole)
{
    Launch();
    Quit();
    // The lambda runs in the process that gets killed, so its endless loop needs no exit, and the
    // launch further down depends on the files alone.
    const bool killed = Testing::KillWhileWriting([this](const std::function<void()>& started) {
        LeaderboardRepository& boards = Launch();
        for (int round = 1;; ++round) {
            // Every round changes every board, so every save rewrites all twelve files.
            LeaderboardStatistics::Record(round, 100 * round, round);
            for (const LeaderboardKind& kind : LeaderboardKinds) {
                boards.LoadLeaderboard(kind.Type, kind.Time);
            }
            // Reported after a full round, so that the kill falls while existing files are being
            // rewritten.
            if (round == 1) {
                started();
            }
        }
    });
    // Without a kill the checks below would prove nothing.
    ASSERT_TRUE(killed);
    GetLog().Clear();
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        // Parsed before the next Launch, which would put a damaged file aside and start a new one
        // in its place.
        EXPECT_NO_THROW(LeaderboardFile::Parse(FileText(std::string(kind.FileName)), kind.FileName)) << kind.FileName;
    }
    Launch();
    // The launch must agree: no warning, and below no file put aside.
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 0);
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        EXPECT_TRUE(AsideFiles(Platform().DataPath(), std::string(kind.FileName)).empty());
    }
}
