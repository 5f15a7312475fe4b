#include "game/shell/Connection.h"

#include "engine/platform/Services.h"

#include <atomic>
#include <memory>

namespace Development {

namespace {

enum Answer : int { Waiting = 0, Reached = 1, Failed = 2 };

} // namespace

Engine::Routine Connection::CheckInternetConnection(std::function<void()> okResult, std::function<void()> errorResult)
{
    // The probe may answer on another thread; the routine picks the answer up on the main thread.
    auto answer = std::make_shared<std::atomic<int>>(Waiting);
    Engine::Services::Reachability().CheckConnection(
        [answer](bool connected) { answer->store(connected ? Reached : Failed); });
    std::atomic<int>* pending = answer.get();
    co_await Engine::WaitUntil([pending] { return pending->load() != Waiting; });
    if (answer->load() == Failed) {
        if (errorResult) {
            errorResult();
        }
    } else if (okResult) {
        okResult();
    }
}

} // namespace Development
