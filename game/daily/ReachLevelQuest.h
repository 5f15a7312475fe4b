/*
 * A quest whose progress is driven by an event rather than by polling. StartCounting subscribes
 * OnLevelUpped to the profile, and each call moves the progress to the level it is given.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/daily/DailyQuest.h"

namespace Development::Profile {
class PlayerProfile;
}

namespace Development::DailyQuests {

// Follows the player's level: the progress is the level reached.
class ReachLevelQuest final : public DailyQuest {
public:
    ReachLevelQuest() : DailyQuest(DailyQuestType::ReachLevel) {}
    ReachLevelQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
                    DailyQuestReward reward)
        : DailyQuest(DailyQuestType::ReachLevel, std::move(name), std::move(description), targetValue, timeType, reward)
    {
    }

    std::string_view TypeName() const override { return "ReachLevelQuest"; }
    std::string GetDescription() const override;

protected:
    void StartCounting() override;

private:
    void OnLevelUpped(int level);

    // Set by StartCounting and kept so that the retire callback removes the handler from the same
    // profile it was added to.
    Engine::Ref<Profile::PlayerProfile> playerProfile;
};

} // namespace Development::DailyQuests
