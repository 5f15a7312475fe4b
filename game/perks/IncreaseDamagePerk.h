#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// Base damage up by Percent: round(base + base x 0.01 x Percent) in single
// precision, halves to the even neighbour (15 with 20 % gives 18). Removing it
// takes back the points it added (18 back to 15).
class IncreaseDamagePerk : public WeaponPerk {
public:
    IncreaseDamagePerk();

    int Percent = 0;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<int> records;
};

} // namespace Development::Perks
