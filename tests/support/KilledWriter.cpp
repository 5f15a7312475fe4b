/*
 * Forks a child that keeps saving, waits on a pipe for its first complete save, then kills it and
 * confirms how it ended.
 */
#include "tests/support/KilledWriter.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

bool KillWhileWriting(const std::function<void(const std::function<void()>& started)>& writes)
{
    int ready[2];
    if (pipe(ready) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        close(ready[0]);
        try {
            writes([&ready] {
                const char byte = 1;
                (void)!write(ready[1], &byte, 1);
            });
        } catch (...) {
            _exit(2);
        }
        _exit(3); // it should have been killed before it ran out of writes
    }
    // Without closing this copy of the write end, a child that died early would leave the read
    // below waiting forever instead of seeing the end.
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace Testing
