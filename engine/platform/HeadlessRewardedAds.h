#pragma once

#include "engine/platform/RewardedAds.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {

// Advertisements without a screen: each "shows" for a set wall-clock delay on a
// worker thread and then reports the configured outcome on that thread, so the
// hand-over to the main thread is exercised as with a real service. The
// immediate mode reports on the caller's thread instead. Destruction cuts a
// pending advertisement short without reporting it.
class HeadlessRewardedAds final : public IRewardedAds {
public:
    enum class Delivery { WorkerThread, Immediate };

    explicit HeadlessRewardedAds(AdResult outcome = AdResult::Watched,
                                 std::chrono::milliseconds delay = std::chrono::seconds(3),
                                 Delivery delivery = Delivery::WorkerThread);
    ~HeadlessRewardedAds() override;
    HeadlessRewardedAds(const HeadlessRewardedAds&) = delete;
    HeadlessRewardedAds& operator=(const HeadlessRewardedAds&) = delete;

    void Show(std::string_view placement, AdFinished finished) override;
    bool IsShowing() const override;

    // Apply to advertisements shown from now on.
    void SetOutcome(AdResult value);
    void SetDelay(std::chrono::milliseconds value);

private:
    struct Request {
        AdFinished Finished;
        AdResult Outcome;
        std::chrono::milliseconds Delay;
    };

    void Run(std::stop_token stop);

    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<Request> request;
    bool showing = false;
    AdResult outcome;
    std::chrono::milliseconds delay;
    Delivery delivery;
    std::jthread worker;
};

} // namespace Engine
