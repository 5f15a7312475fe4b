/*
 * Listens to the shared level-change event from creation to destruction and, when its own object
 * changes level, draws one perk from the PerkManager and chooses it. Other objects' levels, a
 * missing manager, the skipped level and an empty draw lead to no choice.
 */
#include "game/perks/FirstOfferPerkChooser.h"

#include "game/abilities/repositories/AbilityRepository.h"
#include "game/perks/PerkManager.h"
#include "game/shell/EventManager.h"

#include <climits>

namespace Development::Perks {

using Events::EventManager;

void FirstOfferPerkChooser::OnCreated()
{
    manager = GetComponent<PerkManager>();
    EventManager::OnPlayerLevelChanged.Add(this, &FirstOfferPerkChooser::OnPlayerLevelChanged);
    listening = true;
}

void FirstOfferPerkChooser::OnDestroyed()
{
    if (listening) {
        EventManager::OnPlayerLevelChanged.Remove(this, &FirstOfferPerkChooser::OnPlayerLevelChanged);
        listening = false;
    }
}

// The repository holds the configured level less one.
int FirstOfferPerkChooser::SkippedLevel()
{
    // A stored 4 makes 5 the skipped level. INT_MAX + 1 would overflow, so that value, like a
    // missing repository, yields INT_MIN, meaning no level to skip.
    const auto* abilities = Abilities::Repositories::AbilityRepository::Instance();
    return abilities != nullptr && abilities->ActivePerksLvlUp() < INT_MAX ? abilities->ActivePerksLvlUp() + 1
                                                                           : INT_MIN;
}

void FirstOfferPerkChooser::OnPlayerLevelChanged(Engine::SceneObject* object, int level)
{
    PerkManager* perks = manager.Get();
    if (object != GetSceneObject() || perks == nullptr || level == SkippedLevel()) {
        return;
    }
    if (const std::vector<Perk*> offer = perks->GetRandomPerks(1); !offer.empty()) {
        perks->ChoosePerk(*offer.front());
    }
}

} // namespace Development::Perks
