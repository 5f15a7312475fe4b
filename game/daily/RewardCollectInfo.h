/*
 * A ladder day that solely owns its reward, made copyable by cloning that reward, so two copies
 * never share one.
 */
#pragma once

#include "game/daily/Reward.h"

#include <memory>

namespace Development::Daily {

// One day of the daily ladder: its reward, its 1-based place and whether it
// was collected.
struct RewardCollectInfo {
    // May be null; a copy of the entry then holds null too.
    std::unique_ptr<Daily::Reward> Reward;
    int Day = 0;
    bool Collected = false;

    RewardCollectInfo() = default;
    RewardCollectInfo(std::unique_ptr<Daily::Reward> reward, int day, bool collected)
        : Reward(std::move(reward)), Day(day), Collected(collected)
    {
    }
    RewardCollectInfo(RewardCollectInfo&&) = default;
    RewardCollectInfo& operator=(RewardCollectInfo&&) = default;
    RewardCollectInfo(const RewardCollectInfo& other)
        : Reward(other.Reward ? other.Reward->Clone() : nullptr), Day(other.Day), Collected(other.Collected)
    {
    }
    RewardCollectInfo& operator=(const RewardCollectInfo& other)
    {
        // The clone is made before anything here changes, so if it throws, this entry keeps its
        // old values. Assigning an entry to itself skips the needless clone.
        if (this != &other) {
            *this = RewardCollectInfo(other);
        }
        return *this;
    }
};

} // namespace Development::Daily
