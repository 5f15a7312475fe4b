#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// Two more projectiles to the sides of each one (they cost no ammunition).
class SideShotPerk : public WeaponPerk {
public:
    SideShotPerk();

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<bool> records;
};

} // namespace Development::Perks
