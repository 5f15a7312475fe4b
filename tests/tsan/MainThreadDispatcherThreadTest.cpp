/*
 * Lets four threads post numbered jobs to one dispatcher while the main thread steps frames that
 * run them. Each job notes its thread and number, and the checks at the end cover the complete
 * result.
 */
#include "tests/support/RuntimeFixture.h"

#include "game/shell/MainThreadDispatcher.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using MainThreadDispatcherThreadTest = Testing::RuntimeFixture;

} // namespace

TEST_F(MainThreadDispatcherThreadTest, JobsPostedFromSeveralThreadsRunOnTheMainThreadInPostingOrder)
{
    constexpr int Threads = 4;
    constexpr int JobsPerThread = 400;
    auto& dispatcher = GetRuntime().CreateObject("dispatcher").AddComponent<Development::MainThreadDispatcher>();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by jobs, so only on the main thread.
    std::vector<std::vector<int>> seen(Threads);
    bool everyJobOnMainThread = true;
    std::atomic<int> postersDone{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < JobsPerThread; ++i) {
                // The job runs after this iteration has moved on, so t and i are copied.
                dispatcher.AddJob([&, t, i] {
                    everyJobOnMainThread = everyJobOnMainThread && std::this_thread::get_id() == mainThread;
                    seen[static_cast<size_t>(t)].push_back(i);
                });
            }
            // Counted after the thread's last post. Once the main thread reads all four, no job
            // can still arrive, and an empty queue really means the end.
            ++postersDone;
        });
    }
    // Drain frame after frame while the posters are still posting.
    while (postersDone.load() < Threads || dispatcher.PendingJobs() > 0) {
        Step();
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    Step();
    EXPECT_TRUE(everyJobOnMainThread);
    for (int t = 0; t < Threads; ++t) {
        // Order is promised only within one thread; jobs of different threads may interleave
        // freely.
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(JobsPerThread));
        for (int i = 0; i < JobsPerThread; ++i) {
            EXPECT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i) << "thread " << t;
        }
    }
}
