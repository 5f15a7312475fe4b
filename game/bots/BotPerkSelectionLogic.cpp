#include "game/bots/BotPerkSelectionLogic.h"

#include "engine/core/Random.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/bots/IBotPerks.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"

namespace Development::Bots {

using Events::EventManager;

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
    return abilities != nullptr ? abilities->ActivePerksLvlUp() + 1 : -1;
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
    const int count = perks != nullptr ? perks->PerkCount() : 0;
    if (count <= 0) {
        return;
    }
    perks->TakePerk(Engine::Random::Shared().Range(0, count));
}

} // namespace Development::Bots
