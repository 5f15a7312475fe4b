/*
 * Exercises the match meter from end to end: rows enter through a direct call or the
 * match-finished event, are stored as JSON under one key, come back after a restart and leave as
 * tab-separated text on the clipboard. A restart destroys the meter but keeps the store, so what a
 * test reads afterwards has been through the stored text. The test clock stands at noon on 5
 * January 2026 until a test moves it, which makes timestamps and set-aside key names exact.
 */
#include "tests/support/DamagedData.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/RuntimeFixture.h"

#include "engine/platform/FileClipboard.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestServices.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/qa/CsvCopy.h"
#include "game/qa/MatchMeter.h"
#include "game/shell/EventManager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace Development::Qa::MatchMeter;
using Development::Events::EventManager;
using ::testing::ElementsAre;

namespace {

class MatchMeterTest : public Testing::RuntimeFixture {
public:
    MatchMeter& Start()
    {
        holder = &GetRuntime().CreateObject("MatchMeter");
        meter = &holder->AddComponent<MatchMeter>();
        Step();
        return *meter;
    }
    MatchMeter& Restart()
    {
        // The store outlives the meter, so the new one can know only what was saved. A reference
        // from the earlier Start must not be used after this.
        GetRuntime().Destroy(*holder);
        Step();
        return Start();
    }
    Development::Characters::Character& MakeCharacter(int kills, float lifetime, bool player)
    {
        Engine::SceneObject& body = GetRuntime().CreateObject("Character");
        body.AddComponent<Development::Characters::PlayerInfo>().Kills = kills;
        auto& character = body.AddComponent<Development::Characters::Character>();
        character.IsPlayer = player;
        character.Lifetime = lifetime;
        return character;
    }

    Engine::TestServices services;
    Engine::SceneObject* holder = nullptr;
    MatchMeter* meter = nullptr;
};

// Tab-separated lines as a spreadsheet reads them: fields split at tabs, the
// double quotes around a field taken off.
std::vector<std::vector<std::string>> Cells(const std::string& text)
{
    // An unquoted empty last field would be lost, since getline yields nothing after a final tab.
    // The copy's empty perk arrives as two quote characters, so it survives as an empty cell.
    // Doubled quotes inside a field stay doubled.
    std::vector<std::vector<std::string>> table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
                field = field.substr(1, field.size() - 2);
            }
            row.push_back(field);
        }
        table.push_back(row);
    }
    return table;
}

} // namespace

TEST_F(MatchMeterTest, WithoutRowsTheAveragesAreZeroAndTheCopyIsTheHeaderAndTheAverages)
{
    MatchMeter& matchMeter = Start();
    EXPECT_EQ(matchMeter.GetAvgKills(), 0.0f);
    EXPECT_EQ(matchMeter.GetAvgTime(), 0.0);
    CsvCopy(matchMeter).CopyAllToClipboard();
    EXPECT_EQ(services.Clipboard().GetText(),
              "\xE2\x84\x96\tTime\tKills\tTime\tWeapon\tActive Perk\nAvg Kills\t0\nAvg Time\t00:00:00");
    CsvCopy(matchMeter).CopyAvgsToClipboard();
    EXPECT_EQ(services.Clipboard().GetText(), "Avg Kills\t0\nAvg Time\t00:00:00");
}

TEST_F(MatchMeterTest, RowsAreAveragedCopiedAsTabSeparatedCellsAndSurviveARestart)
{
    MatchMeter& first = Start();
    first.AddMatchRow(3, 61.5f, "Big Boy", "");
    // 2.25 hours are 8100 seconds, which take the clock from 12:00 to 14:15, the 2:15:00 PM of the
    // second row.
    services.Clock().AdvanceSeconds(3600 * 2.25);
    first.AddMatchRow(6, 30.25f, "Siege", "Shot Boost");
    MatchMeter& matchMeter = Restart();
    ASSERT_EQ(matchMeter.GetMatchRows().size(), 2u);
    // (3 + 6) / 2 = 4.5 kills and (61.5 + 30.25) / 2 = 45.875 seconds, taken from rows read back
    // from the store.
    EXPECT_EQ(matchMeter.GetAvgKills(), 4.5f);
    EXPECT_DOUBLE_EQ(matchMeter.GetAvgTime(), 45.875);

    // The headless clipboard is a file in the data folder.
    Engine::Services::SetClipboard(
        std::make_unique<Engine::FileClipboard>(services.DataPath() / Engine::FileClipboard::FileName));
    CsvCopy(matchMeter).CopyAllToClipboard();
    std::ifstream file(services.DataPath() / "clipboard.txt", std::ios::binary);
    const std::string copied((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto cells = Cells(copied);
    ASSERT_EQ(cells.size(), 5u) << copied;
    EXPECT_THAT(cells[1], ElementsAre("1", "1/5/2026 12:00:00 PM", "3", "61.5", "Big Boy", ""));
    EXPECT_THAT(cells[2], ElementsAre("2", "1/5/2026 2:15:00 PM", "6", "30.25", "Siege", "Shot Boost"));
    EXPECT_THAT(cells[3], ElementsAre("Avg Kills", "4.5"));
    // A fraction of a second is written with seven digits, while a whole number of seconds has
    // none, as in the 00:00:00 of the empty meter.
    EXPECT_THAT(cells[4], ElementsAre("Avg Time", "00:00:45.8750000"));
    Engine::Services::SetClipboard(std::make_unique<Engine::MemoryClipboard>());
}

TEST_F(MatchMeterTest, TheCopyFollowsTheDevicesCultureAndKeepsQuotesInsideAField)
{
    services.SetCulture("de-DE");
    MatchMeter& matchMeter = Start();
    matchMeter.AddMatchRow(1, 2.5f, "The \"Big\" One", "");
    const auto cells = Cells(CsvCopy(matchMeter).AllText());
    // German format puts the day first, uses a 24-hour clock and a decimal comma. The inner quotes
    // are doubled by the copy, and Cells takes off only the outer pair.
    EXPECT_THAT(cells[1], ElementsAre("1", "05.01.2026 12:00:00", "1", "2,5", "The \"\"Big\"\" One", ""));
    EXPECT_THAT(cells[2], ElementsAre("Avg Kills", "1"));
}

TEST_F(MatchMeterTest, AFinishedMatchRecordsTheNamedCharacterOrElseThePlayer)
{
    MatchMeter& matchMeter = Start();
    auto& player = MakeCharacter(4, 95.0f, true);
    auto& bot = MakeCharacter(7, 0.0f, false);
    EventManager::OnMatchFinished.Raise(nullptr, &player);
    EventManager::OnMatchFinished.Raise(nullptr, &bot); // a Battle Royale a bot won
    // With no character named, the meter must pick the one with IsPlayer set, so this row repeats
    // the player's 4 kills and not the bot's 7.
    EventManager::OnMatchFinished.Raise(nullptr, nullptr);
    MatchMeter::SetActivePerkReader([](const Development::Characters::Character&) { return std::string("Dynamite"); });
    EventManager::OnMatchFinished.Raise(nullptr, &player);
    // The reader is static and would otherwise carry over into later tests.
    MatchMeter::SetActivePerkReader(nullptr);
    const auto& rows = matchMeter.GetMatchRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Kills, 4);
    EXPECT_EQ(rows[0].Time, 95.0f);
    EXPECT_EQ(rows[1].Kills, 7);
    EXPECT_EQ(rows[1].Time, 0.0f);
    EXPECT_EQ(rows[2].Kills, 4);
    EXPECT_EQ(rows[3].ActivePerk, "Dynamite");
}

TEST_F(MatchMeterTest, ClearingEmptiesTheStoredRows)
{
    MatchMeter& matchMeter = Start();
    matchMeter.AddMatchRow(1, 1.0f, "Coach", "");
    matchMeter.Reset();
    EXPECT_TRUE(Restart().GetMatchRows().empty());
    EXPECT_EQ(services.Store().GetString("MatchMeterRows"), "[]");
}

TEST_F(MatchMeterTest, TheStoredRowsAreJsonWithIsoTimes)
{
    Start().AddMatchRow(2, 12.5f, "Rang", "");
    EXPECT_EQ(services.Store().GetString("MatchMeterRows"),
              R"([{"MatchTime":"2026-01-05T12:00:00+00:00","Kills":2,"Time":12.5,"Weapon":"Rang","ActivePerk":""}])");
}

namespace {

class MatchMeterRowsTest : public MatchMeterTest, public ::testing::WithParamInterface<Testing::DamageCase> {};

INSTANTIATE_TEST_SUITE_P(EveryDamage, MatchMeterRowsTest, ::testing::ValuesIn(Testing::EveryDamage()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

TEST_P(MatchMeterRowsTest, DamagedRowsAreKeptAsideAndTheMeterStartsEmpty)
{
    Start().AddMatchRow(2, 12.5f, "Rang", "");
    const std::string good = services.Store().GetString("MatchMeterRows");
    // The replacement text is well-formed JSON but an object, not the array the meter writes, so
    // checking the syntax alone would not reject it.
    const std::string damaged = Testing::Damaged(good, GetParam().Kind, R"({"version":2,"rows":[["Rang",2,12.5]]})");
    services.Store().SetString("MatchMeterRows", damaged);
    services.Store().SetInt("SoftCoins", 42);
    GetLog().Clear();
    EXPECT_TRUE(Restart().GetMatchRows().empty());
    EXPECT_EQ(services.Store().GetInt("SoftCoins"), 42);
    if (GetParam().Kind == Testing::Damage::Empty) {
        EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 0); // blank reads as no rows
        return;
    }
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "Stored key \"MatchMeterRows\" is damaged"));
    // The key gains the clock's date and time, here noon on 5 January 2026, and holds the damaged
    // text unchanged.
    EXPECT_EQ(services.Store().GetString("MatchMeterRows.corrupt-20260105-120000"), damaged);
}

TEST_F(MatchMeterTest, AKillWhileARowIsSavedKeepsEveryRowSavedBefore)
{
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / Engine::SqliteKeyValueStore::FileName;
    // The rows must reach a file to be read after the writer is killed. The store replaced here is
    // held so that it can be put back at the end.
    auto memory = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
    const bool killed = Testing::KillWhileWriting([this](const std::function<void()>& started) {
        MatchMeter& matchMeter = Start();
        // The loop has no end of its own and runs until the kill. The signal comes after the first
        // row has been added, so at least one saved row can be expected.
        for (int match = 1;; ++match) {
            matchMeter.AddMatchRow(match, static_cast<float>(match), "Coach", "");
            if (match == 1) {
                started();
            }
        }
    });
    ASSERT_TRUE(killed);
    Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
    GetLog().Clear();
    const std::vector<MatchRow> rows = MatchMeter::Load();
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 0);
    ASSERT_GE(rows.size(), 1u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Kills count up from 1 with each match, so row i must hold i + 1: three rows read 1, 2,
        // 3, and a lost or swapped row breaks the sequence.
        EXPECT_EQ(rows[i].Kills, static_cast<int>(i) + 1);
    }
    Engine::Services::SetStore(std::move(memory));
}
