#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/SingleInstance.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Development {

// The main thread's job queue: other threads (advertisement callbacks) post
// work here and it runs on the main thread, in posting order, at the next
// per-frame step. A job posted while the queue drains runs in the same frame.
class MainThreadDispatcher : public Engine::ComponentOf<MainThreadDispatcher>,
                             public SingleInstance<MainThreadDispatcher> {
public:
    using Job = std::function<void()>;

    // Safe from any thread.
    void AddJob(Job job);
    int PendingJobs() const;
    // Runs every queued job now (the per-frame step does this).
    void Drain();

protected:
    void OnCreated() override { Claim(*this); }
    void OnDestroyed() override { Release(*this); }
    void OnFrame() override { Drain(); }

private:
    bool TakeNext(Job& job);

    mutable std::mutex mutex;
    std::deque<Job> jobs;
};

} // namespace Development
