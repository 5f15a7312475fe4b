/*
 * Records each request, then answers it at once when another is held or an automatic result is
 * set, and otherwise keeps its callback for Finish.
 */
#include "engine/platform/TestRewardedAds.h"

#include <stdexcept>

namespace Engine {

void TestRewardedAds::Show(std::string_view placement, AdFinished finished)
{
    placements.emplace_back(placement);
    if (pending) {
        finished(AdResult::Dismissed);
    } else if (automaticResult) {
        finished(*automaticResult);
    } else {
        pending = std::move(finished);
    }
}

void TestRewardedAds::Finish(AdResult result)
{
    if (!pending) {
        throw std::logic_error("No advertisement is showing");
    }
    AdFinished finished = std::move(pending);
    // Emptied before the call, so that the callback can request the next advertisement.
    pending = nullptr;
    finished(result);
}

} // namespace Engine
