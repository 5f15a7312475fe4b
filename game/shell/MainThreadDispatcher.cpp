#include "game/shell/MainThreadDispatcher.h"

namespace Development {

void MainThreadDispatcher::AddJob(Job job)
{
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
}

int MainThreadDispatcher::PendingJobs() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(jobs.size());
}

bool MainThreadDispatcher::TakeNext(Job& job)
{
    std::lock_guard lock(mutex);
    if (jobs.empty()) {
        return false;
    }
    job = std::move(jobs.front());
    jobs.pop_front();
    return true;
}

void MainThreadDispatcher::Drain()
{
    // The lock is never held while a job runs, so a job may post more jobs.
    Job job;
    while (TakeNext(job)) {
        job();
        job = nullptr;
    }
}

} // namespace Development
