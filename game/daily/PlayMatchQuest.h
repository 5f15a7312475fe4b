#pragma once

#include "game/daily/DailyQuest.h"

namespace Development::DailyQuests {

// Counts the matches the player starts, of one mode or (Any) of every mode.
class PlayMatchQuest final : public DailyQuest {
public:
    Development::RoomMode RoomMode = Development::RoomMode::Any;

    PlayMatchQuest() : DailyQuest(DailyQuestType::PlayMatches) {}
    PlayMatchQuest(std::string name, std::string description, float targetValue, Development::RoomMode roomMode,
                   QuestTimeType timeType, DailyQuestReward reward)
        : DailyQuest(DailyQuestType::PlayMatches, std::move(name), std::move(description), targetValue, timeType,
                     reward),
          RoomMode(roomMode)
    {
    }

    std::string_view TypeName() const override { return "PlayMatchQuest"; }
    // Throws std::out_of_range for a mode outside the three.
    std::string GetDescription() const override;

protected:
    void StartCounting() override;
};

} // namespace Development::DailyQuests
