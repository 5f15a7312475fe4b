/*
 * Starts this test program again with a filter for one test and a temporary file for its answer.
 * The constructor spawns the child, the child writes a number through WriteAnswer, and Answer
 * waits for it and reads the file.
 */
#include "tests/support/SecondProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Testing {

SecondProcess::SecondProcess(const std::string& testName, std::string variable)
{
    char pathTemplate[] = "/tmp/thicket-second-process-XXXXXX";
    const int file = mkstemp(pathTemplate);
    if (file < 0) {
        return;
    }
    // Only the name is needed; the child opens the file itself.
    close(file);
    path = pathTemplate;
    const std::string setting = variable + "=" + path;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.push_back(*entry);
    }
    // The entries are borrowed pointers, so the setting string must outlive the spawn call.
    environment.push_back(const_cast<char*>(setting.c_str()));
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=" + testName;
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, filter.data(), nullptr};
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()) != 0) {
        child = 0;
    }
}

SecondProcess::~SecondProcess()
{
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    if (!path.empty()) {
        std::remove(path.c_str());
    }
}

std::optional<uint64_t> SecondProcess::Answer()
{
    if (child <= 0) {
        return std::nullopt;
    }
    int status = 0;
    const bool exited = waitpid(child, &status, 0) == child;
    // The child has been reaped, so the destructor must not wait again; a second Answer gives
    // none.
    child = 0;
    if (!exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    uint64_t answer = 0;
    // A child that skipped its test exits with 0 but leaves the file empty, and the failed
    // extraction gives no answer.
    if (std::ifstream(path) >> answer) {
        return answer;
    }
    return std::nullopt;
}

bool SecondProcess::IsAsked(const char* variable)
{
    return std::getenv(variable) != nullptr;
}

bool SecondProcess::WriteAnswer(const char* variable, uint64_t answer)
{
    const char* file = std::getenv(variable);
    if (file == nullptr) {
        return false;
    }
    std::ofstream(file) << answer;
    return true;
}

} // namespace Testing
