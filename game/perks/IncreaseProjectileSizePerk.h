#pragma once

#include "engine/math/Vector3.h"
#include "game/perks/ProjectilePerk.h"

namespace Development::Perks {

// Bigger projectiles: the size each launch gives them grows by Percentage
// per cent. A clone starts from its own size, so it takes the perk afresh.
class IncreaseProjectileSizePerk : public ProjectilePerk {
public:
    IncreaseProjectileSizePerk();

    float Percentage = 0.0f;

    void Adopt(const Weapons::Projectile& source, Weapons::Projectile& clone) override;

protected:
    void ApplyTo(Weapons::Projectile& projectile) override;
    void RemoveFrom(Weapons::Projectile& projectile) override;

private:
    PerkRecords<Change<Engine::Vector3>> records;
};

} // namespace Development::Perks
