/*
 * Looks up rarity chances and ties the controller's event listener to its claim as the single
 * instance: only an instance whose claim succeeded listens.
 */
#include "game/daily/LootBoxController.h"

#include "game/shell/EventManager.h"

namespace Development::Daily {

using Events::EventManager;

float LootBoxController::ChanceOf(LootBoxItemRarity rarity)
{
    for (const auto& [entry, chance] : RarityChance) {
        if (entry == rarity) {
            return chance;
        }
    }
    return 0.0f;
}

void LootBoxController::OnCreated()
{
    claimed = Claim(*this);
    if (claimed) {
        EventManager::OnLootBoxOpened.Add(this, &LootBoxController::OnLootBoxOpened);
    }
}

// An instance whose claim failed added no listener, so it has nothing to remove or release.
void LootBoxController::OnDestroyed()
{
    if (claimed) {
        EventManager::OnLootBoxOpened.Remove(this, &LootBoxController::OnLootBoxOpened);
        Release(*this);
    }
}

void LootBoxController::OnLootBoxOpened(LootBox* /*box*/, LootBoxItem* /*item*/) {}

} // namespace Development::Daily
