/*
 * Plays advertisements as a timed wait. Show either answers at once or leaves a request for a
 * single worker thread, started on first need and reused, which waits out the delay and calls
 * back. The mutex guards the request, the showing flag and the settings, and is released before
 * each callback, so that a callback may call Show again.
 */
#include "engine/platform/HeadlessRewardedAds.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

HeadlessRewardedAds::HeadlessRewardedAds(AdResult outcome, std::chrono::milliseconds delay, Delivery delivery)
    : outcome(outcome), delay(delay), delivery(delivery)
{
}

HeadlessRewardedAds::~HeadlessRewardedAds()
{
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
}

void HeadlessRewardedAds::Show(std::string_view placement, AdFinished finished)
{
    std::unique_lock lock(mutex);
    if (showing) {
        lock.unlock();
        Log::Warning(Format("Advertisement \"{}\" asked for while another shows; dismissed", placement));
        finished(AdResult::Dismissed);
        return;
    }
    if (delivery == Delivery::Immediate) {
        const AdResult result = outcome;
        lock.unlock();
        finished(result);
        return;
    }
    showing = true;
    // Outcome and delay are copied now, so later setter calls leave this advertisement alone.
    request = Request{std::move(finished), outcome, delay};
    if (!worker.joinable()) {
        worker = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    }
    wake.notify_all();
}

void HeadlessRewardedAds::Run(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, stop, [this] { return request.has_value(); });
        // Stopping comes first, even when a request is waiting: it is dropped unreported.
        if (stop.stop_requested()) {
            return;
        }
        Request current = std::move(*request);
        request.reset();
        // Wall-clock wait that destruction can cut short.
        wake.wait_for(lock, stop, current.Delay, [] { return false; });
        if (stop.stop_requested()) {
            return;
        }
        // Cleared before the callback, which can then start the next advertisement instead of
        // being dismissed.
        showing = false;
        lock.unlock();
        current.Finished(current.Outcome);
        lock.lock();
    }
}

bool HeadlessRewardedAds::IsShowing() const
{
    std::lock_guard lock(mutex);
    return showing;
}

void HeadlessRewardedAds::SetOutcome(AdResult value)
{
    std::lock_guard lock(mutex);
    outcome = value;
}

void HeadlessRewardedAds::SetDelay(std::chrono::milliseconds value)
{
    std::lock_guard lock(mutex);
    delay = value;
}

} // namespace Engine
