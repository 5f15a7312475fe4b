/*
 * Exercises the reachability, clipboard, link opening and version services. The probing tests
 * connect to a real socket on the loopback address and block in Answer until the callback has
 * delivered a result, whichever thread that happens on. The other tests use in-memory or logging
 * versions and read the outcome straight after the call.
 */
#include "engine/platform/ApplicationVersion.h"
#include "engine/platform/LogUrlOpener.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/platform/ProbingReachability.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/TestReachability.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

using Engine::NetworkReachability;

namespace {

// A listening TCP socket on the loopback address; closing it leaves a port
// that refuses connections.
class LoopbackListener {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back in network byte order. Nothing accepts connections: the listen queue is enough
    // for a client's connect to succeed.
    LoopbackListener() : fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(fd, 8);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackListener() { Close(); }
    // A copy would close the same descriptor a second time.
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    const std::string& Port() const { return port; }
    void Close()
    {
        if (fd >= 0) {
            ::close(fd);
            // The destructor calls Close again after a test has closed the socket itself. By then
            // the number may belong to another open file, so it must not be closed twice.
            fd = -1;
        }
    }

private:
    int fd;
    std::string port;
};

// The answer of one connection check, from whatever thread it comes.
class Answer {
public:
    // The callback keeps a pointer to this object, so the Answer must outlive the check. The tests
    // declare it before the prober, which is therefore destroyed first.
    Engine::ConnectionChecked Callback()
    {
        return [this](bool connected) {
            std::lock_guard lock(mutex);
            value = connected;
            // Notifying under the lock keeps Wait from returning, and the Answer from being
            // destroyed, while the callback still uses the condition variable.
            arrived.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        // The condition covers an answer that came before the wait began as well as spurious
        // wakeups. There is no time limit, so a callback that never comes would hang the test.
        arrived.wait(lock, [&] { return value.has_value(); });
        return *value;
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<bool> value;
};

} // namespace

TEST(ProbingReachabilityTest, AHostThatAnswersIsReachable)
{
    LoopbackListener listener;
    Answer answer;
    Engine::ProbingReachability reachability("127.0.0.1", listener.Port(), std::chrono::seconds(2));
    reachability.CheckConnection(answer.Callback());
    EXPECT_TRUE(answer.Wait());
    // The state is read right after the answer, so the prober has to store it before it calls
    // back.
    EXPECT_EQ(reachability.Current(), NetworkReachability::LocalNetwork);
}

TEST(ProbingReachabilityTest, AHostThatRefusesIsNotReachable)
{
    LoopbackListener listener;
    const std::string port = listener.Port();
    listener.Close();
    Answer answer;
    Engine::ProbingReachability reachability("127.0.0.1", port, std::chrono::seconds(2));
    reachability.CheckConnection(answer.Callback());
    EXPECT_FALSE(answer.Wait());
    EXPECT_EQ(reachability.Current(), NetworkReachability::None);
}

TEST(TestReachabilityTest, AnswersFromTheStateSet)
{
    Engine::TestReachability reachability;
    EXPECT_EQ(reachability.Current(), NetworkReachability::LocalNetwork);
    // Starting empty tells a callback that was not called from one that reported false. It must
    // also run before CheckConnection returns, as nothing here waits for it.
    std::optional<bool> connected;
    reachability.CheckConnection([&](bool value) { connected = value; });
    EXPECT_EQ(connected, true);
    reachability.Set(NetworkReachability::None);
    reachability.CheckConnection([&](bool value) { connected = value; });
    EXPECT_EQ(connected, false);
    EXPECT_EQ(reachability.CheckCount(), 2);
}

TEST(ClipboardTest, KeepsTheLastText)
{
    Engine::MemoryClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("Name\tKills\nRuth\t3\n");
    // Tabs and line breaks come back unchanged, which text laid out as a table depends on.
    EXPECT_EQ(clipboard.GetText(), "Name\tKills\nRuth\t3\n");
}

TEST(UrlOpenerTest, HeadlessLogsAndTestRecords)
{
    Engine::LogCapture log;
    Engine::LogUrlOpener logger;
    logger.Open("market://details?id=game.thicket");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "market://details?id=game.thicket"));
    Engine::RecordingUrlOpener recorder;
    recorder.Open("https://example.com");
    EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://example.com"});
}

TEST(ApplicationVersionTest, IsTheBuildsProjectVersion)
{
    EXPECT_EQ(Engine::ApplicationVersion(), THICKET_EXPECTED_VERSION);
}
