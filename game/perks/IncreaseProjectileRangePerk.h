/*
 * Declares a weapon perk that lengthens range by a flat amount and keeps records for undoing it.
 */
#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// A longer reach: Range + Range.
class IncreaseProjectileRangePerk : public WeaponPerk {
public:
    IncreaseProjectileRangePerk();

    // Added to the weapon's range, not multiplied with it.
    float Range = 0.0f;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<Change<float>> records;
};

} // namespace Development::Perks
