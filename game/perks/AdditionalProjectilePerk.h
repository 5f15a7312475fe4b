#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// More projectiles per shot, for projectile weapons (the shooters fan them out).
class AdditionalProjectilePerk : public WeaponPerk {
public:
    AdditionalProjectilePerk();

    int Amount = 0;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<int> records;
};

} // namespace Development::Perks
