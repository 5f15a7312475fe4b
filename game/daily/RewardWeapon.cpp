#include "game/daily/RewardWeapon.h"

#include "game/daily/OwnedItems.h"

namespace Development::Daily {

void RewardWeapon::ApplyReward(Profile::PlayerProfile& /*playerProfile*/) const
{
    OwnedItems::Get().AddWeaponInProfile(WeaponName);
}

} // namespace Development::Daily
