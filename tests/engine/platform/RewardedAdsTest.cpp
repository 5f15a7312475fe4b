/*
 * Checks services that show a rewarded ad and report its result through a callback. The headless
 * one reports from a worker thread after a delay, or inside Show in immediate mode; the test
 * double waits for Finish unless given an automatic result. Results from the worker are gathered
 * under a lock and awaited with a condition variable. A request made while another ad is showing
 * is dismissed, so a test has to wait for one result before it asks again.
 */
#include "engine/platform/HeadlessRewardedAds.h"
#include "engine/platform/TestRewardedAds.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

using Engine::AdResult;
using Engine::HeadlessRewardedAds;

namespace {

struct Report {
    AdResult Result;
    std::thread::id Thread;
};

// Results as they arrive from any thread; declared before the service so that
// it outlives the worker.
class Reports {
public:
    // The returned function keeps a pointer to this object and may run on the worker, so the
    // object must not be destroyed before the service has finished with it.
    Engine::AdFinished Callback()
    {
        return [this](AdResult result) {
            std::lock_guard lock(mutex);
            received.push_back({result, std::this_thread::get_id()});
            arrived.notify_all();
        };
    }
    // Blocks until `count` results have arrived (no timed sleep).
    Report WaitFor(size_t count)
    {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping, so a result that arrived before this call is
        // not missed.
        arrived.wait(lock, [&] { return received.size() >= count; });
        // Counts from 1: WaitFor(1) gives the first result, received[0].
        return received[count - 1];
    }
    size_t Count()
    {
        std::lock_guard lock(mutex);
        return received.size();
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Report> received;
};

} // namespace

TEST(HeadlessRewardedAdsTest, ReportsTheOutcomeOnAWorkerThread)
{
    for (AdResult outcome : {AdResult::Watched, AdResult::Dismissed}) {
        Reports reports;
        // Declared after reports and so destroyed before it.
        HeadlessRewardedAds ads(outcome, std::chrono::milliseconds(0));
        ads.Show("soft_coins", reports.Callback());
        const Report report = reports.WaitFor(1);
        EXPECT_EQ(report.Result, outcome);
        EXPECT_NE(report.Thread, std::this_thread::get_id());
    }
}

TEST(HeadlessRewardedAdsTest, ImmediateModeReportsOnTheCallersThread)
{
    // The callback runs inside Show, which is why a plain local is enough here and no lock is
    // needed.
    HeadlessRewardedAds ads(AdResult::Watched, std::chrono::milliseconds(0), HeadlessRewardedAds::Delivery::Immediate);
    std::optional<AdResult> result;
    ads.Show("hard_coins", [&](AdResult r) { result = r; });
    EXPECT_EQ(result, AdResult::Watched);
    // Applies to the next Show; the service need not be rebuilt.
    ads.SetOutcome(AdResult::Dismissed);
    ads.Show("hard_coins", [&](AdResult r) { result = r; });
    EXPECT_EQ(result, AdResult::Dismissed);
    EXPECT_FALSE(ads.IsShowing());
}

TEST(HeadlessRewardedAdsTest, ASecondRequestWhileShowingIsDismissed)
{
    Engine::LogCapture log;
    Reports first;
    {
        // Long enough never to finish within the test; destruction cuts it short.
        HeadlessRewardedAds ads(AdResult::Watched, std::chrono::hours(1));
        ads.Show("first", first.Callback());
        EXPECT_TRUE(ads.IsShowing());
        std::optional<AdResult> second;
        ads.Show("second", [&](AdResult result) { second = result; });
        // The refusal has already arrived when Show returns, although this service reports its
        // normal results from a worker.
        EXPECT_EQ(second, AdResult::Dismissed);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"second\""));
    }
    // Destroying the service drops the pending ad: the hour is not waited out and the first
    // callback is not called.
    EXPECT_EQ(first.Count(), 0u);
}

TEST(HeadlessRewardedAdsTest, ShowsOneAfterAnother)
{
    Reports reports;
    HeadlessRewardedAds ads(AdResult::Watched, std::chrono::milliseconds(0));
    for (size_t i = 1; i <= 3; ++i) {
        ads.Show("again", reports.Callback());
        // Waits for the i-th result in total, as the list keeps the earlier ones. Without the wait
        // the next Show could meet an ad still showing and be dismissed.
        EXPECT_EQ(reports.WaitFor(i).Result, AdResult::Watched);
        // The worker clears the flag before it reports.
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST(TestRewardedAdsTest, HoldsTheRequestUntilTheTestFinishesIt)
{
    Engine::TestRewardedAds ads;
    std::optional<AdResult> result;
    ads.Show("shop_soft", [&](AdResult r) { result = r; });
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(result);
    ads.Finish(AdResult::Watched);
    EXPECT_EQ(result, AdResult::Watched);
    EXPECT_FALSE(ads.IsShowing());
    // The request was used up by the first Finish, so a second one has nothing to answer.
    EXPECT_THROW(ads.Finish(AdResult::Watched), std::logic_error);
    EXPECT_EQ(ads.Placements(), std::vector<std::string>{"shop_soft"});
}

TEST(TestRewardedAdsTest, AutomaticResultFinishesAtOnce)
{
    Engine::TestRewardedAds ads;
    ads.SetAutomaticResult(AdResult::Dismissed);
    std::optional<AdResult> result;
    ads.Show("menu", [&](AdResult r) { result = r; });
    // No Finish is called: the automatic result is delivered during Show.
    EXPECT_EQ(result, AdResult::Dismissed);
    EXPECT_FALSE(ads.IsShowing());
}
