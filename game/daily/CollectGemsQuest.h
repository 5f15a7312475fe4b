/*
 * Declares the daily quest for picked up gems, which supplies its own counting and description and
 * leaves progress, completion and retirement to DailyQuest.
 */
#pragma once

#include "game/daily/DailyQuest.h"

namespace Development::DailyQuests {

// Counts the score gems the player picks up.
class CollectGemsQuest final : public DailyQuest {
public:
    // Sets just the type; until a target is given, IncreaseCurrentValue returns early because 0 of
    // 0 counts as completed.
    CollectGemsQuest() : DailyQuest(DailyQuestType::CollectGems) {}
    CollectGemsQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
                     DailyQuestReward reward)
        : DailyQuest(DailyQuestType::CollectGems, std::move(name), std::move(description), targetValue, timeType,
                     reward)
    {
    }

    std::string_view TypeName() const override { return "CollectGemsQuest"; }
    std::string GetDescription() const override;

protected:
    void StartCounting() override;
};

} // namespace Development::DailyQuests
