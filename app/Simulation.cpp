/*
 * Runs a batch of matches as child processes and gathers their printed results. Run keeps up to
 * `jobs` children alive: Start spawns one with a pipe on its output, Pump collects text from the
 * pipes, and Finish hands a child's complete text to the table once its pipe ends. It all happens
 * on one thread, so the table and the counters need no lock. The wait in Pump is short, so that
 * Run can notice an interruption between rounds.
 */
#include "app/Simulation.h"

#include "app/AppOptions.h"
#include "engine/core/Format.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace App {

namespace fs = std::filesystem;

namespace {

std::string ModeTitle(const std::string& mode)
{
    return mode == "battle-royale" ? "Battle Royale" : "Deathmatch";
}

// This program's own file, to start the children from.
fs::path OwnExecutable()
{
    std::error_code error;
    // The link names the running file itself, so the children start from the same program whatever
    // argv[0] said.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("thicket") : self;
}

fs::path ScratchFolder()
{
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    // The process id keeps batches that run side by side out of each other's folders.
    return base / Engine::Format("thicket-simulation-{}", static_cast<long>(getpid()));
}

} // namespace

// Works out once the arguments that every child shares; ArgumentsFor adds the seed and the save
// folder. The children parse them with the same command line as this program, so they must satisfy
// its rules, such as --autoplay needing --mode. --simulate is not among them: a child plays its
// match and starts no batch of its own.
Simulation::Simulation(const AppOptions& options)
    : executable(OwnExecutable()), scratch(ScratchFolder()), csv(options.Csv.value_or("simulation.csv")),
      firstSeed(options.Seed.value_or(1)), matches(options.Simulate.value_or(0)), jobs(options.Jobs)
{
    const std::string mode = options.Mode.value_or("battle-royale");
    shared = {"--headless",
              "--offline",
              "--mode",
              mode,
              "--autoplay",
              "--autoplay-difficulty",
              options.AutoplayDifficulty,
              "--result-json",
              "--combatants-json"};
    // Without a time to leave, a Deathmatch child would not end and its pipe would stay open. A
    // Battle Royale gets the argument just when the user gave one.
    if (options.LeaveAfter || mode == "deathmatch") {
        shared.insert(shared.end(),
                      {"--leave-after", Engine::Format("{}", options.LeaveAfter.value_or(DefaultDeathmatchSeconds))});
    }
    if (options.DataRoot) {
        shared.insert(shared.end(), {"--data-root", options.DataRoot->string()});
    }
    if (options.RemoteConfig) {
        shared.insert(shared.end(), {"--remote-config", options.RemoteConfig->string()});
    }
    // The last seed is included: first seed 5 with 3 matches reads "seeds 5 to 7".
    title = Engine::Format("{}, seeds {} to {}", ModeTitle(mode), firstSeed, firstSeed + matches - 1);
}

std::vector<std::string> Simulation::ArgumentsFor(uint64_t seed, const fs::path& folder) const
{
    std::vector<std::string> arguments{executable.string()};
    arguments.insert(arguments.end(), shared.begin(), shared.end());
    arguments.insert(arguments.end(), {"--seed", std::to_string(seed), "--data-dir", folder.string()});
    return arguments;
}

// The child writes its lines into a pipe; its log goes nowhere.
bool Simulation::Start(uint64_t seed, Child& child)
{
    child.Seed = seed;
    child.Folder = scratch / std::to_string(seed);
    std::error_code error;
    // Clears what an earlier process with the same id may have left, since old progress could
    // change the match.
    fs::remove_all(child.Folder, error);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these in order: standard output must become the pipe's write end before
    // the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> arguments = ArgumentsFor(seed, child.Folder);
    std::vector<char*> argv;
    // argv holds pointers into these strings, so `arguments` must be complete before the loop and
    // stay alive until posix_spawn returns.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: while it is open, read would not report the
    // end of the child's output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    child.Pid = pid;
    child.Output = pipeEnds[0];
    child.Text.clear();
    return true;
}

void Simulation::Pump(std::vector<Child>& running, int timeoutMs)
{
    std::vector<pollfd> watched;
    for (const Child& child : running) {
        // watched[i] belongs to running[i], so nothing may leave `running` until the loop below is
        // over.
        watched.push_back({child.Output, POLLIN, 0});
    }
    // A timeout gives 0 and a signal gives -1; both go back to Run, which looks at the interrupted
    // flag again.
    if (poll(watched.data(), watched.size(), timeoutMs) <= 0) {
        return;
    }
    char buffer[4096];
    for (size_t i = 0; i < running.size(); ++i) {
        if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        // One read a round is enough: poll reports the pipe again while bytes remain, and a
        // hung-up pipe still yields its remaining text before read returns 0.
        const ssize_t got = read(running[i].Output, buffer, sizeof(buffer));
        if (got > 0) {
            running[i].Text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            Finish(running[i]);
        }
    }
    std::erase_if(running, [](const Child& child) { return child.Pid < 0; });
}

// Called once a child's pipe has ended. Waits for the exit, which also frees the process entry,
// and sets Pid to -1 so that Pump drops the child. A non-zero exit skips AddMatch, so its text
// stays out of the table.
void Simulation::Finish(Child& child)
{
    close(child.Output);
    int status = 0;
    waitpid(child.Pid, &status, 0);
    child.Pid = -1;
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exited || !table.AddMatch(child.Text)) {
        ++failed;
        std::fprintf(stderr, "\nthicket: the match of seed %llu did not play to its result\n",
                     static_cast<unsigned long long>(child.Seed));
    }
    // Counts failed matches too, so the progress still reaches the full number.
    ++done;
    std::error_code error;
    fs::remove_all(child.Folder, error);
}

void Simulation::StopAll(std::vector<Child>& running)
{
    for (Child& child : running) {
        // Every child here must have a real process id, because kill with -1 would signal other
        // processes. Start sets Pid before Run stores the child, and Pump removes the finished
        // ones.
        kill(child.Pid, SIGTERM);
        close(child.Output);
        waitpid(child.Pid, nullptr, 0);
        std::error_code error;
        fs::remove_all(child.Folder, error);
    }
    running.clear();
}

// On a terminal the line is rewritten in place; elsewhere one line a match.
void Simulation::ShowProgress(int running)
{
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (done == shown && running == showing) {
        return;
    }
    // A change in the number playing alone is shown just on a terminal. The trailing blanks there
    // cover the end of a longer earlier line.
    if (terminal || done != shown) {
        std::fprintf(stderr,
                     terminal ? "\rsimulating: %d of %d matches played, %d playing   "
                              : "simulating: %d of %d matches played, %d playing\n",
                     done, matches, running);
        std::fflush(stderr);
    }
    shown = done;
    showing = running;
}

int Simulation::Run(const std::atomic<bool>& interrupted)
{
    std::error_code error;
    fs::create_directories(scratch, error);
    std::vector<Child> running;
    uint64_t next = firstSeed;
    // One past the last seed: first seed 5 and 3 matches give 8, so 5, 6 and 7 are played.
    const uint64_t end = firstSeed + static_cast<uint64_t>(matches);
    while (!interrupted && (next < end || !running.empty())) {
        while (next < end && static_cast<int>(running.size()) < jobs) {
            Child child;
            if (!Start(next++, child)) {
                std::fprintf(stderr, "thicket: cannot start %s\n", executable.c_str());
                StopAll(running);
                return 1;
            }
            running.push_back(std::move(child));
        }
        ShowProgress(static_cast<int>(running.size()));
        Pump(running, 200);
    }
    // Has children to stop just after an interruption; otherwise the loop has emptied the list.
    // The table below still covers the matches that finished.
    StopAll(running);
    fs::remove_all(scratch, error);
    ShowProgress(0);
    if (isatty(STDERR_FILENO) != 0) {
        std::fputs("\n", stderr);
    }
    std::fputs(table.Text(title).c_str(), stdout);
    std::ofstream file(csv, std::ios::binary | std::ios::trunc);
    file << table.Csv();
    if (!file) {
        std::fprintf(stderr, "thicket: cannot write the table to %s\n", csv.c_str());
        return 1;
    }
    std::printf("written to %s\n", csv.c_str());
    return failed == 0 && !interrupted ? 0 : 1;
}

} // namespace App
