/*
 * Makes sure the player has a Healing component with its glow set, then hands the healing to
 * StatusEffects; the default 50 health in 5 steps comes to 10 a step.
 */
#include "game/abilities/HealPerk.h"

#include "game/characters/Character.h"
#include "game/characters/Healing.h"
#include "game/characters/StatusEffects.h"

namespace Development::Abilities {

Engine::Routine HealPerk::StartPerkProcess(Characters::Character& player)
{
    Characters::Healing* healing = player.GetComponent<Characters::Healing>();
    if (healing == nullptr) {
        healing = &player.GetSceneObject()->AddComponent<Characters::Healing>();
    }
    if (const Engine::SceneObject* glow = healingVfx.Get()) {
        healing->SetHealVfx(*glow);
    }
    Characters::StatusEffects::Heal(player, GetDuration(), healTimes, healTotal);
    co_return;
}

} // namespace Development::Abilities
