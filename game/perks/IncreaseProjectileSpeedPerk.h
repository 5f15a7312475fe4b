#pragma once

#include "game/perks/PerkRecords.h"
#include "game/perks/WeaponPerk.h"

namespace Development::Perks {

// Faster projectiles, for projectile weapons: the launch speed becomes Force
// + Speed, at once for the next shot.
class IncreaseProjectileSpeedPerk : public WeaponPerk {
public:
    IncreaseProjectileSpeedPerk();

    float Speed = 0.0f;

protected:
    void ApplyTo(Weapons::Weapon& weapon) override;
    void RemoveFrom(Weapons::Weapon& weapon) override;

private:
    struct Record {
        Change<float> Force;
        Change<float> CurrentForce;
    };

    PerkRecords<Record> records;
};

} // namespace Development::Perks
