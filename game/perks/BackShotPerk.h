#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// One more projectile backwards for each one (it costs no ammunition).
class BackShotPerk : public WeaponPerk {
public:
    BackShotPerk();

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<bool> records;
};

} // namespace Development::Perks
