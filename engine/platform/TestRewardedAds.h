#pragma once

#include "engine/platform/RewardedAds.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Advertisements for tests: each request is recorded and held until the test
// calls Finish, which reports on the test's thread; with an automatic result
// set, requests finish at once.
class TestRewardedAds final : public IRewardedAds {
public:
    void Show(std::string_view placement, AdFinished finished) override;
    bool IsShowing() const override { return static_cast<bool>(pending); }

    // Reports the held request; throws std::logic_error when none is held.
    void Finish(AdResult result);
    void SetAutomaticResult(std::optional<AdResult> result) { automaticResult = result; }
    const std::vector<std::string>& Placements() const { return placements; }

private:
    AdFinished pending;
    std::optional<AdResult> automaticResult;
    std::vector<std::string> placements;
};

} // namespace Engine
