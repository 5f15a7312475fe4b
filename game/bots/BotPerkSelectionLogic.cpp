#include "game/bots/BotPerkSelectionLogic.h"

#include "engine/core/Random.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/bots/IBotPerks.h"
#include "game/characters/Character.h"
#include "game/perks/PerkManager.h"
#include "game/shell/EventManager.h"

#include <climits>
#include <optional>

namespace Development::Bots {

using Events::EventManager;

namespace {

// The perk system's own list on the bot, through the bots' view of it.
class ManagerPerks final : public IBotPerks {
public:
    explicit ManagerPerks(Perks::PerkManager& perks) : manager(perks) {}
    int PerkCount() const override { return manager.PerkCount(); }
    void TakePerk(int index) override { manager.TakePerk(index); }

private:
    Perks::PerkManager& manager;
};

} // namespace

void BotPerkSelectionLogic::OnCreated()
{
    character = GetComponent<Characters::Character>();
    EventManager::OnPlayerLevelChanged.Add(this, &BotPerkSelectionLogic::OnCharacterLevelChanged);
    subscribed = true;
}

void BotPerkSelectionLogic::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnPlayerLevelChanged.Remove(this, &BotPerkSelectionLogic::OnCharacterLevelChanged);
        subscribed = false;
    }
}

// The repository keeps the configured level minus one; the player meets the
// ability offer at the configured level itself, and so the bots skip that one.
int BotPerkSelectionLogic::AbilityLevel()
{
    const auto* abilities = Abilities::Repositories::AbilityRepository::Instance();
    return abilities != nullptr && abilities->ActivePerksLvlUp() < INT_MAX ? abilities->ActivePerksLvlUp() + 1 : -1;
}

IBotPerks* BotPerkSelectionLogic::PerkManager() const
{
    return GetComponent<IBotPerks>();
}

void BotPerkSelectionLogic::OnCharacterLevelChanged(Engine::SceneObject* object, int level)
{
    const Characters::Character* own = character.Get();
    if (own == nullptr || object != own->GetSceneObject() || level == AbilityLevel()) {
        return;
    }
    IBotPerks* perks = PerkManager();
    std::optional<ManagerPerks> managed;
    if (Perks::PerkManager* manager = GetComponent<Perks::PerkManager>(); perks == nullptr && manager != nullptr) {
        perks = &managed.emplace(*manager);
    }
    const int count = perks != nullptr ? perks->PerkCount() : 0;
    if (count <= 0) {
        return;
    }
    perks->TakePerk(Engine::Random::Shared().Range(0, count));
}

} // namespace Development::Bots
