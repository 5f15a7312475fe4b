/*
 * Scales the reload time of the weapon in hand, if there is one.
 */
#include "game/perks/ReloadSpeedPerk.h"

#include "game/perks/PerkTargets.h"
#include "game/perks/RelativeChangeValue.h"
#include "game/weapons/Weapon.h"

namespace Development::Abilities::PassivePerks {

bool ReloadSpeedPerk::ReadyToApply() const
{
    return WeaponIsSetUp(*this);
}

void ReloadSpeedPerk::Apply()
{
    if (Weapons::Weapon* weapon = WeaponInHand(*this)) {
        // Works on the current time, so two perks at 0.8 turn 2 s into 1.28 s.
        weapon->SetReloadTime(RelativeChangeValue().ChangeValue(weapon->ReloadTime(), difference));
    }
}

} // namespace Development::Abilities::PassivePerks
