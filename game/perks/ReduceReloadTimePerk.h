#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// A shorter reload, never below 0 (0.3 s less 0.5 s is 0 s; removing it
// gives the 0.3 s back).
class ReduceReloadTimePerk : public WeaponPerk {
public:
    ReduceReloadTimePerk();

    float Time = 0.0f;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    PerkRecords<Change<float>> records;
};

} // namespace Development::Perks
