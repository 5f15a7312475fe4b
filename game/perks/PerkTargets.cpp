/*
 * Finds the weapon in hand through the shooting control beside a perk, and tells whether that
 * weapon has started.
 */
#include "game/perks/PerkTargets.h"

#include "game/characters/ShootController.h"
#include "game/weapons/Weapon.h"

namespace Development::Abilities::PassivePerks {

Weapons::Weapon* WeaponInHand(const Engine::Component& perk)
{
    const auto* shooting = perk.GetComponent<Characters::ShootController>();
    return shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
}

bool WeaponIsSetUp(const Engine::Component& perk)
{
    if (perk.GetComponent<Characters::ShootController>() == nullptr) {
        return true;
    }
    // With a shooting control but an empty hand the answer is false, so the perk keeps waiting.
    const Weapons::Weapon* weapon = WeaponInHand(perk);
    return weapon != nullptr && weapon->HasStarted();
}

} // namespace Development::Abilities::PassivePerks
