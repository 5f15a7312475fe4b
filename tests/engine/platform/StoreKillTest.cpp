/*
 * Runs store-writing child processes against a SQLite file and checks that each save they reported
 * is still in it. Reports are decimal lines on a pipe, printed only after the save, so a number
 * read here is one the file must hold. One test kills a child at a random point in each of 40
 * rounds on one file; the other lets two children write side by side to the end. The checking
 * store opens only after the children are reaped.
 */
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A store-writer child whose standard output is read line by line.
class Writer {
public:
    explicit Writer(const std::filesystem::path& store, std::vector<std::string> more = {})
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> arguments{STORE_WRITER_PATH, store.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr, argv.data(), environ);
        // The parent's write end is closed right after this: while a copy stays open, reading the
        // pipe would block instead of reaching end of file.
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        output = fds[0];
        if (spawned != 0) {
            throw std::runtime_error("spawning the store writer failed");
        }
    }
    ~Writer()
    {
        Kill();
        ::close(output);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The next number the child reported, or -1 once it has gone.
    int NextReport()
    {
        std::string line;
        char c = 0;
        // Reading byte by byte takes nothing beyond the newline. A last line cut off before its
        // newline is dropped, not parsed.
        while (::read(output, &c, 1) == 1) {
            if (c == '\n') {
                return std::stoi(line);
            }
            line += c;
        }
        return -1;
    }

    // The child's exit code once it has ended by itself.
    int Wait()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends and reaps the child but leaves the pipe open, so that reports it had already written
    // can still be read. A second call does nothing.
    void Kill()
    {
        // Passing -1 to kill would signal every process this user may signal.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
    }

private:
    pid_t pid = -1;
    int output = -1;
};

} // namespace

TEST(StoreKillTest, KilledWriterLosesNothingItSaved)
{
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 40);
    Engine::LogCapture log;
    int lastSaved = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(file);
        const int wanted = reportsBeforeKill(random);
        for (int i = 0; i < wanted; ++i) {
            const int report = writer.NextReport();
            // The child resumes at the stored counter plus one, and lastSaved holds that counter
            // from the round before, so even a round's first report is larger.
            ASSERT_GT(report, lastSaved);
            lastSaved = report;
        }
        writer.Kill();
        // Lines already in the pipe were saved too.
        for (int report = writer.NextReport(); report != -1; report = writer.NextReport()) {
            lastSaved = report;
        }

        Engine::SqliteKeyValueStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        const int counter = store.GetInt("counter");
        // The counter may be ahead: a child killed after saving step 8 but before printing it
        // leaves lastSaved at 7 and the counter at 8.
        ASSERT_GE(counter, lastSaved);
        for (int step = 1; step <= counter; ++step) {
            ASSERT_EQ(store.GetString("value" + std::to_string(step)), "text " + std::to_string(step)) << step;
        }
        // A step sets its value before the counter and saves both together, so a value past the
        // counter would mean half a save survived.
        EXPECT_FALSE(store.HasKey("value" + std::to_string(counter + 1)));
        EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) / 2.0f);
        lastSaved = counter;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(StoreKillTest, TwoWritersOnOneFileLoseNothingTheyReportedSaved)
{
    // Two copies of the game on one data folder, each saving as fast as it can
    // and leaving a write for its next save in between.
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite";
    Engine::SqliteKeyValueStore(file).Save();
    constexpr int Count = 150;
    Writer first(file, {"first", std::to_string(Count)});
    Writer second(file, {"second", std::to_string(Count)});
    std::map<std::string, std::vector<int>> reported;
    // The second child's reports wait in its pipe meanwhile: 1 to 150 with newlines take 18 + 270
    // + 204 = 492 bytes, too few to block it.
    for (auto [writer, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        for (int report = writer->NextReport(); report != -1; report = writer->NextReport()) {
            reported[name].push_back(report);
        }
        EXPECT_EQ(writer->Wait(), 0);
    }
    Engine::SqliteKeyValueStore store(file);
    for (const auto& [name, numbers] : reported) {
        SCOPED_TRACE(name);
        for (const int number : numbers) {
            ASSERT_EQ(store.GetInt(name + std::to_string(number)), number);
        }
        // What a failed save kept, the next one (or the closing one) wrote.
        for (int number = 1; number <= Count; ++number) {
            ASSERT_EQ(store.GetInt(name + std::to_string(number)), number);
        }
        // The child sets this after its final save, so it reaches 150 only if closing the store
        // wrote it.
        EXPECT_EQ(store.GetInt(name + "-last"), Count);
    }
}
