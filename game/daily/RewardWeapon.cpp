/*
 * Pays out by passing the weapon's name to WeaponService; the profile argument goes unused.
 */
#include "game/daily/RewardWeapon.h"

#include "game/profile/WeaponService.h"

namespace Development::Daily {

void RewardWeapon::ApplyReward(Profile::PlayerProfile& /*playerProfile*/) const
{
    Profile::WeaponService::AddWeaponInProfile(WeaponName);
}

} // namespace Development::Daily
