#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <string_view>

// The "damage" values are the blast's share of the weapon's damage.
#define THICKET_EXPLOSION_VALUES(X)                                                                                    \
    X(float, DestroyerRadius, DestroyerDefaultRadius, DestroyerRadiusKey, "Gun_Explosion_radius_01")                   \
    X(float, DestroyerDamage, DestroyerDefaultDamage, DestroyerDamageKey, "Gun_Explosion_damage_01")                   \
    X(float, QuadzookaRadius, QuadzookaDefaultRadius, QuadzookaRadiusKey, "Gun_Explosion_radius_02")                   \
    X(float, QuadzookaDamage, QuadzookaDefaultDamage, QuadzookaDamageKey, "Gun_Explosion_damage_02")

namespace Development::Weapons::Repositories {

struct ExplosionParams {
    float Radius = 0;
    float DamagePercentage = 0;
};

// The blasts of the explosive weapons. Copies its defaults at the first frame;
// a duplicate removes only its own component.
class ExplosionRepository : public Tuning::Repository<ExplosionRepository> {
    THICKET_TUNED_VALUES(ExplosionRepository, THICKET_EXPLOSION_VALUES)

public:
    // "Destroyer" and "Quadzooka" give their row; "Dynamite" the Dynamite
    // ability's radius with the whole damage (share 1; radius 0, with a
    // warning, while no ability radius repository is live); any other name
    // throws std::out_of_range with no message.
    ExplosionParams GetExplosion(std::string_view weapon) const;

    // As the pattern's refresh, but a remote radius below 0 is refused with a
    // warning: the radius in force stays.
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
};

} // namespace Development::Weapons::Repositories
