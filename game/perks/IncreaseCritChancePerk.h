#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// A greater chance of a critical hit.
class IncreaseCritChancePerk : public WeaponPerk {
public:
    IncreaseCritChancePerk();

    float Chance = 0.0f;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<Change<float>> records;
};

} // namespace Development::Perks
