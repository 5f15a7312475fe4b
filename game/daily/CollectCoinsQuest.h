/*
 * Declares the daily quest for earned coins, which supplies its own counting and description and
 * leaves progress, completion and retirement to DailyQuest.
 */
#pragma once

#include "game/daily/DailyQuest.h"

namespace Development::DailyQuests {

// Counts the coins the player's matches pay.
class CollectCoinsQuest final : public DailyQuest {
public:
    // The target stays 0 here, which IsCompleted takes as reached, so it must be set before
    // counting.
    CollectCoinsQuest() : DailyQuest(DailyQuestType::CollectCoins) {}
    CollectCoinsQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
                      DailyQuestReward reward)
        : DailyQuest(DailyQuestType::CollectCoins, std::move(name), std::move(description), targetValue, timeType,
                     reward)
    {
    }

    std::string_view TypeName() const override { return "CollectCoinsQuest"; }
    std::string GetDescription() const override;

protected:
    void StartCounting() override;
};

} // namespace Development::DailyQuests
