/*
 * Declares a DailyQuest that supplies its own description and its own event to count, and leaves
 * the rest to the base class.
 */
#pragma once

#include "game/daily/DailyQuest.h"

namespace Development::DailyQuests {

// Counts the kills the player makes.
class MakeFragsQuest final : public DailyQuest {
public:
    // Both constructors fix the quest type as MakeFrags, so a caller cannot pass another.
    MakeFragsQuest() : DailyQuest(DailyQuestType::MakeFrags) {}
    MakeFragsQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
                   DailyQuestReward reward)
        : DailyQuest(DailyQuestType::MakeFrags, std::move(name), std::move(description), targetValue, timeType, reward)
    {
    }

    std::string_view TypeName() const override { return "MakeFragsQuest"; }
    std::string GetDescription() const override;

protected:
    void StartCounting() override;
};

} // namespace Development::DailyQuests
