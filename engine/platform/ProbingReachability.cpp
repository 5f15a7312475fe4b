/*
 * Runs each check on a detached thread of its own, which resolves the host, tries its addresses in
 * turn and publishes the result. The object and its threads share one State, so a thread that
 * outlives the object still has valid memory and learns from Closed that it must stay silent.
 * Current reads an atomic without the lock and so does not wait for a probe.
 */
#include "engine/platform/ProbingReachability.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

struct ProbingReachability::State {
    std::string Host;
    std::string Port;
    std::chrono::milliseconds Timeout;
    std::atomic<NetworkReachability> Current{NetworkReachability::None};
    // Held while a probe reports, so that closing waits for a report in progress.
    std::mutex ReportMutex;
    // Guarded by ReportMutex; the destructor sets it and nothing clears it.
    bool Closed = false;
};

namespace {

bool ConnectsWithin(const addrinfo& address, std::chrono::milliseconds timeout)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return false;
    }
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // Becoming writable only means that the attempt has ended, so SO_ERROR is read to tell a
        // connection (0) from a refusal. A poll that times out returns 0 and counts as not
        // connected.
        connected = ::poll(&waiting, 1, static_cast<int>(timeout.count())) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    ::close(fd);
    return connected;
}

bool Probe(const std::string& host, const std::string& port, std::chrono::milliseconds timeout)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool connected = false;
    // The timeout holds for each address, not for the whole probe: three silent addresses at 3
    // seconds each take about 9 seconds, after the name look-up.
    for (const addrinfo* address = found; address != nullptr && !connected; address = address->ai_next) {
        connected = ConnectsWithin(*address, timeout);
    }
    ::freeaddrinfo(found);
    return connected;
}

} // namespace

ProbingReachability::ProbingReachability(std::string host, std::string port, std::chrono::milliseconds timeout)
    : state(std::make_shared<State>())
{
    state->Host = std::move(host);
    state->Port = std::move(port);
    state->Timeout = timeout;
    // Comes last because the new thread reads the fields set above without a lock. The null
    // callback means that only Current() is updated.
    CheckConnection(nullptr);
}

ProbingReachability::~ProbingReachability()
{
    // Once this lock has been taken no further callback starts. A callback must not destroy this
    // object itself, as its thread already holds the mutex.
    std::lock_guard lock(state->ReportMutex);
    state->Closed = true;
}

NetworkReachability ProbingReachability::Current() const
{
    return state->Current.load();
}

void ProbingReachability::CheckConnection(ConnectionChecked checked)
{
    // Detached: a slow name look-up must not hold up the game's exit.
    std::thread([shared = state, checked = std::move(checked)] {
        const bool connected = Probe(shared->Host, shared->Port, shared->Timeout);
        std::lock_guard lock(shared->ReportMutex);
        if (shared->Closed) {
            return;
        }
        // Stored before the callback runs, so a callback that asks Current() sees the new answer.
        // When checks overlap, the last one to report decides the state.
        shared->Current = connected ? NetworkReachability::LocalNetwork : NetworkReachability::None;
        if (checked) {
            checked(connected);
        }
    }).detach();
}

} // namespace Engine
