#pragma once

#include <functional>

namespace Testing {

// Shows that a SIGKILL in the middle of saving loses nothing already saved:
// `writes` runs in a child process and keeps saving for as long as it lives,
// calling `started` once after its first complete save; the parent kills the
// child with SIGKILL as soon as that happens, so the kill lands inside one of
// the following writes. The child inherits the test's memory (as fork does),
// so the test reads what was saved afterwards. False when the child could not
// be started or ended by itself.
bool KillWhileWriting(const std::function<void(const std::function<void()>& started)>& writes);

} // namespace Testing
