// The real executable given hostile and damaged files and values, as a user or
// a broken download might give them: each ends in one line naming the file
// and the field (or the option), and the game either runs on with the default
// or stops cleanly, never crashing and never reading without bound.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Ending { Runs, Stops };

// One run of the game: Prepare fills the run's folder, Arguments start the game, and the output is
// then checked against End and Line.
struct Case {
    const char* Name;
    Ending End;
    std::string Arguments; // "{folder}" stands for the run's own folder
    // Matched as a substring that must occur exactly once, so text that changes from run to run,
    // such as the folder's path, can be left out.
    std::string Line;      // a part of the one line that says what was wrong
    // Null when the case needs no file of its own; the test checks for that before calling.
    std::function<void(const fs::path& folder)> Prepare;
};

void Write(const fs::path& path, const std::string& text)
{
    // An ofstream does not create missing folders, so they are made first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Deep(2) gives "[[]]". The brackets balance, so the depth is the only thing a parser can object
// to.
std::string Deep(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// The shipped data with one file replaced.
std::function<void(const fs::path&)> DataWith(const std::string& file, const std::string& text)
{
    // The strings are captured by value because the lambda is stored in a Case and runs long after
    // DataWith has returned. The copy comes before the write: fs::copy without an overwrite option
    // reports an error on a file that already exists.
    return [file, text](const fs::path& folder) {
        fs::copy(THICKET_SHIPPED_DATA, folder / "data", fs::copy_options::recursive);
        Write(folder / "data" / file, text);
    };
}

std::string Expand(std::string text, const fs::path& folder)
{
    // 8 is the length of "{folder}". Each search starts again from the beginning, so the loop ends
    // only because the folder's path does not itself contain the marker.
    for (size_t at = text.find("{folder}"); at != std::string::npos; at = text.find("{folder}")) {
        text.replace(at, 8, folder.string());
    }
    return text;
}

// The frame limit ends a run that goes well, and the trailing space lets a case append its own
// options directly.
const std::string Menu = "--headless --frames 200 --mode deathmatch ";

const std::vector<Case>& Cases()
{
    // Columns in the expected lines count from 1. In the first case 24 characters precede 1e309,
    // which is beyond the range of a double, so the error is at column 25. In RemoteNestedDeep the
    // first bracket is at column 28 and the enclosing object is level 1, so the 100th bracket, at
    // 28 + 99 = 127, opens level 101 and is the first one refused. The scene case works the same
    // way: 13 + 99 = 112.
    static const std::vector<Case> cases = {
        {"RemoteNumberTooLarge", Ending::Runs, Menu + "--remote-config '{folder}/remote.json'",
         R"(remote.json, line 1, column 25: field "Gun_WeaponDamage_05": number overflow parsing '1e309'; keeping)",
         [](const fs::path& f) { Write(f / "remote.json", R"({"Gun_WeaponDamage_05": 1e309})"); }},
        {"RemoteNestedDeep", Ending::Runs, Menu + "--remote-config '{folder}/remote.json'",
         R"(remote.json, line 1, column 127: lists and objects nested deeper than 100 levels; keeping)",
         [](const fs::path& f) { Write(f / "remote.json", R"({"Config_Zone_zoneDamage": )" + Deep(70000) + "}"); }},
        {"RemoteDevice", Ending::Runs, Menu + "--remote-config /dev/zero",
         R"(Remote config unreadable: /dev/zero: is a device, not a file; keeping)", nullptr},
        {"RemoteMagazineBelowOne", Ending::Runs, Menu + "--remote-config '{folder}/remote.json'",
         R"(key "Gun_WeaponBulletsInHolder_05" holds -1, outside 1 to 10000; using the default 30)",
         [](const fs::path& f) { Write(f / "remote.json", R"({"Gun_WeaponBulletsInHolder_05": -1})"); }},
        {"RemoteDamageNearTheIntegerLimit", Ending::Runs, Menu + "--remote-config '{folder}/remote.json'",
         R"(key "Gun_WeaponDamage_13" holds 2147483000, outside 0 to 100000; using the default)",
         [](const fs::path& f) { Write(f / "remote.json", R"({"Gun_WeaponDamage_13": 2147483000})"); }},
        {"ScriptDevice", Ending::Stops, Menu + "--script /dev/zero", R"(thicket: /dev/zero: is a device, not a file)",
         nullptr},
        {"ScriptPipe", Ending::Stops, Menu + "--script '{folder}/pipe'", R"(/pipe: is a named pipe, not a file)",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "pipe").c_str(), 0600), 0); }},
        {"ScriptDoubleTapAndDoubleClick", Ending::Runs, Menu + "--script '{folder}/taps.txt'", "Scene \"DM_",
         [](const fs::path& f) {
             // Both taps fit into 0.03 s and both clicks follow just as quickly. This script is
             // valid, so the expected line is no complaint but the start of the deathmatch scene's
             // message, which must still appear once.
             Write(f / "taps.txt", "0.00 press 0 300 250\n0.01 release 0\n0.02 press 0 300 250\n0.03 release 0\n"
                                   "0.10 mouse-down left 20 20\n0.11 mouse-up left\n0.12 mouse-down left 20 20\n"
                                   "0.13 mouse-up left\n");
         }},
        {"ShippedTuningNumberTooLarge", Ending::Stops, Menu + "--data-root '{folder}/data'",
         R"(/tuning/WeaponDamageRepository.json: parse error at line 1, column 25: field "BigBoyDefaultDamage": number overflow)",
         DataWith("tuning/WeaponDamageRepository.json", R"({"BigBoyDefaultDamage": 1e309})")},
        {"ShippedSceneNestedDeep", Ending::Stops, Menu + "--data-root '{folder}/data'",
         R"(/scenes/MenuScene.json: parse error at line 1, column 112: lists and objects nested deeper than 100 levels)",
         DataWith("scenes/MenuScene.json", R"({"objects": [)" + Deep(20000) + "]}")},
        {"ShippedTuningOutOfRange", Ending::Stops, Menu + "--data-root '{folder}/data'",
         R"(WeaponBulletsInHolderRepository.json: field "TommyGunDefaultBulletsInHolder": 0 is outside 1 to 10000)",
         [](const fs::path& f) {
             // Borrowed for its copy of the shipped data; the empty file "x" it also writes is a
             // by-product.
             DataWith("x", "")(f);
             const fs::path file = f / "data" / "tuning" / "WeaponBulletsInHolderRepository.json";
             std::ifstream in(file);
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // 36 is the length of the searched text: 32 for the quoted name, 2 for the colon and
             // space, 2 for the number. If the shipped file no longer holds exactly this text,
             // find gives npos and replace throws std::out_of_range, so the case fails instead of
             // running on unchanged data.
             text.replace(text.find("\"TommyGunDefaultBulletsInHolder\": 30"), 36,
                          "\"TommyGunDefaultBulletsInHolder\": 0");
             Write(file, text);
         }},
        {"SeedBelowZero", Ending::Stops, Menu + "--seed -1",
         R"(--seed: must be a whole number from 0 to 18446744073709551615, not "-1")", nullptr},
        {"SeedBeyond64Bits", Ending::Stops, Menu + "--seed 18446744073709551616",
         R"(--seed: must be a whole number from 0 to 18446744073709551615, not "18446744073709551616")", nullptr},
        {"EmptyDataDir", Ending::Stops, Menu + "--data-dir ''", R"(--data-dir: must name a folder, not be empty)",
         nullptr},
        {"StoreLockedByAnotherCopy", Ending::Runs, Menu,
         R"(prefs.sqlite (database is locked); the game keeps it and tries again)", nullptr},
    };
    return cases;
}

class HostileFilesTest : public testing::TestWithParam<Case> {};

// Another copy of the game holds the store for a write while this one runs.
class StoreLock {
public:
    // SQLite creates the database file but not its folder, hence the first step. BEGIN IMMEDIATE
    // takes the write lock at once instead of at the first write, and in WAL mode others can still
    // read while their writes find the database locked.
    explicit StoreLock(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                     "kind INTEGER NOT NULL, value); BEGIN IMMEDIATE",
                     nullptr, nullptr, nullptr);
    }
    // Ends the open transaction, which releases the write lock, before the handle is closed.
    ~StoreLock()
    {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A copy would commit on and close the same handle a second time.
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    sqlite3* db = nullptr;
};

} // namespace

TEST_P(HostileFilesTest, EndsInOneLineAndNoCrash)
{
    const Case& c = GetParam();
    Testing::GameRun game;
    if (c.Prepare) {
        c.Prepare(game.Folder());
    }
    // Declared after the game, so it is destroyed first, and it stays alive through Run so that
    // the lock is held for the whole run. It is left empty in the other cases.
    std::optional<StoreLock> lock;
    // The lock is tied to the case by its name, so renaming the case means changing this text too.
    if (std::string(c.Name) == "StoreLockedByAnotherCopy") {
        lock.emplace(game.Folder() / "save" / "prefs.sqlite");
    }
    const int code = game.Run(Expand(c.Arguments, game.Folder()));
    const std::string& output = game.Output();
    if (c.End == Ending::Runs) {
        EXPECT_EQ(code, 0) << output;
        EXPECT_NE(output.find("\" loaded"), std::string::npos) << "the match did not start:\n" << output;
    } else {
        EXPECT_NE(code, 0) << output;
    }
    // The assertion has to stop the test when nothing is found: npos + 1 wraps to 0, and the next
    // search would start from the beginning.
    const size_t found = output.find(c.Line);
    ASSERT_NE(found, std::string::npos) << output;
    // The line is said once, whatever happened after it.
    EXPECT_EQ(output.find(c.Line, found + 1), std::string::npos) << output;
    // A crash also gives a non-zero exit code, which the Stops cases would accept, so the output
    // is searched for the traces a crash leaves.
    for (const char* crash : {"AddressSanitizer", "runtime error", "Segmentation", "terminate called"}) {
        EXPECT_EQ(output.find(crash), std::string::npos) << output;
    }
}

// The case's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });
