/*
 * Scales the shot delay of the weapon in hand, once WeaponIsSetUp reports it ready.
 */
#include "game/perks/ReduceFireRatePerk.h"

#include "game/perks/PerkTargets.h"
#include "game/perks/RelativeChangeValue.h"
#include "game/weapons/Weapon.h"

namespace Development::Abilities::PassivePerks {

bool ReduceFireRatePerk::ReadyToApply() const
{
    return WeaponIsSetUp(*this);
}

void ReduceFireRatePerk::Apply()
{
    Weapons::Weapon* weapon = GetCharacter() != nullptr ? WeaponInHand(*this) : nullptr;
    if (weapon != nullptr) {
        // A factor below 1 shortens the wait: 1 s at 0.85 becomes 0.85 s.
        weapon->ShotDelay = RelativeChangeValue().ChangeValue(weapon->ShotDelay, reduceFireRateValue);
    }
}

} // namespace Development::Abilities::PassivePerks
