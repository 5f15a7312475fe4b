#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// A bigger magazine, for projectile weapons: Amount more bullets per
// projectile of a shot, in the magazine and in its size at once.
class AdditionalAmmoPerk : public WeaponPerk {
public:
    AdditionalAmmoPerk();

    int Amount = 0;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<int> records;
};

} // namespace Development::Perks
