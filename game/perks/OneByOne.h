#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// One more volley each time the weapon's shooter fires.
class OneByOne : public WeaponPerk {
public:
    OneByOne();

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<int> records;
};

} // namespace Development::Perks
