/*
 * Passes the range of the weapon in hand through RelativeChangeValue once that weapon is set up;
 * with no weapon in hand, nothing changes.
 */
#include "game/perks/ExtraRangePerk.h"

#include "game/perks/PerkTargets.h"
#include "game/perks/RelativeChangeValue.h"
#include "game/weapons/Weapon.h"

namespace Development::Abilities::PassivePerks {

bool ExtraRangePerk::ReadyToApply() const
{
    return WeaponIsSetUp(*this);
}

void ExtraRangePerk::Apply()
{
    if (Weapons::Weapon* weapon = WeaponInHand(*this)) {
        weapon->SetRange(RelativeChangeValue().ChangeValue(weapon->Range(), extraRangeValue));
    }
}

} // namespace Development::Abilities::PassivePerks
