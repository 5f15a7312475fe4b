#pragma once

#include "game/daily/DailyQuest.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Development::DailyQuests {

// Counts the metres the player's character runs, measured every frame; a
// respawn restarts the measuring, so the jump to the spawn point is not run.
class RunDistanceQuest final : public DailyQuest {
public:
    RunDistanceQuest() : DailyQuest(DailyQuestType::RunDistance) {}
    RunDistanceQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
                     DailyQuestReward reward)
        : DailyQuest(DailyQuestType::RunDistance, std::move(name), std::move(description), targetValue, timeType,
                     reward)
    {
    }

    std::string_view TypeName() const override { return "RunDistanceQuest"; }
    std::string GetDescription() const override;

    // The per-frame measurement.
    void CalcDistance();

protected:
    void StartCounting() override;

private:
    void OnPlayerSpawned(Characters::Character* character);

    Engine::Ref<Characters::Character> character;
    Engine::Vector3 lastPos;
};

} // namespace Development::DailyQuests
