#pragma once

#include "tests/game/profile/EconomyFixture.h"

#include "game/characters/IDamageable.h"
#include "game/daily/DailyQuest.h"
#include "game/daily/DailyQuestManager.h"
#include "game/weapons/IOwnedBy.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Development::Characters {
class Character;
}

namespace Testing {

// What every catalogue quest pays.
inline constexpr Development::DailyQuests::DailyQuestReward QuestReward{false, 40, 150};

// A damage source owned by a scene object (a weapon stands in for it).
class OwnedSource final : public Development::Characters::IDamageable, public Development::Weapons::IOwnedBy {
public:
    explicit OwnedSource(Engine::SceneObject* owner) : owner(owner) {}
    int BaseDamage() const override { return 10; }
    void SetBaseDamage(int) override {}
    int Damage() override { return 10; }
    Development::DamageType GetDamageType() const override { return Development::DamageType::Simple; }
    void SetDamageType(Development::DamageType) override {}
    Engine::SceneObject* GetOwner() const override { return owner; }
    void SetOwner(Engine::SceneObject* value) override { owner = value; }

private:
    Engine::SceneObject* owner;
};

// The profile and the quest manager as the menu holds them, on a test
// platform whose clock stands still until a test moves it.
class QuestFixture : public EconomyFixture {
public:
    // The profile, the per-frame caller and the quest manager, through their
    // first frame (and the first draw, when no current set is stored).
    Development::DailyQuests::DailyQuestManager& StartGame(int questsAmount = 5,
                                                           std::vector<std::string> questChestNames = {});
    // Destroys them, as the end of a run does.
    void StopGame();
    Development::DailyQuests::DailyQuestManager& Manager();
    std::filesystem::path QuestFile() const;
    std::string QuestFileText() const;
    // Writes a quest file with these quests, as an earlier run left it.
    void WriteQuests(const Development::DailyQuests::DailyQuestList& quests) const;
    // The first current quest of this class, or null.
    template <class T>
    T* Current()
    {
        for (const auto& quest : Manager().CurrentDailyQuests()) {
            if (auto* found = dynamic_cast<T*>(quest.get())) {
                return found;
            }
        }
        return nullptr;
    }

    Development::Characters::Character& MakeCharacter(bool player, const std::string& name);
    // The hub's death of `victim` by a source owned by `killer` (null: none).
    void Kill(Development::Characters::Character& victim, Development::Characters::Character* killer);

private:
    Engine::SceneObject* updateCaller = nullptr;
    Engine::SceneObject* manager = nullptr;
};

} // namespace Testing
