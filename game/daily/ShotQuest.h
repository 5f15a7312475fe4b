/*
 * Declares the shot-counting quest, which follows one weapon at a time and moves its listener when
 * the player's weapon is set.
 */
#pragma once

#include "game/daily/DailyQuest.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Development::Weapons {
class Weapon;
}

namespace Development::DailyQuests {

// Counts every shot of any weapon the player holds.
class ShotQuest final : public DailyQuest {
public:
    ShotQuest() : DailyQuest(DailyQuestType::ShotsAmount) {}
    ShotQuest(std::string name, std::string description, float targetValue, QuestTimeType timeType,
              DailyQuestReward reward)
        : DailyQuest(DailyQuestType::ShotsAmount, std::move(name), std::move(description), targetValue, timeType,
                     reward)
    {
    }

    std::string_view TypeName() const override { return "ShotQuest"; }
    std::string GetDescription() const override;

protected:
    void StartCounting() override;

private:
    // Ends the previous watch before it starts the new one; null just ends it.
    void Watch(Weapons::Weapon* weapon);
    void Unwatch();

    Engine::Ref<Weapons::Weapon> watched;
    // Belongs to the OnShoot of `watched`, so the two are set together.
    Engine::ListenerToken shot;
};

} // namespace Development::DailyQuests
