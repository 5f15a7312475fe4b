#pragma once

#include "game/abilities/repositories/AbilityLookup.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_ABILITY_SCALES(X)                                                                                      \
    X(float, ShotBoostScale, DefaultShotBoostScale, ShotBoostScaleKey, "Ability_AbilityScale_scale_01")

namespace Development::Abilities::Repositories {

// How much the shot boost enlarges projectiles. Copies its default at the
// first frame; a duplicate removes only its own component.
class AbilityScaleRepository : public Tuning::Repository<AbilityScaleRepository> {
    THICKET_TUNED_VALUES(AbilityScaleRepository, THICKET_ABILITY_SCALES)

public:
    float GetScale(AbilityName ability) const
    {
        if (ability != AbilityName::ShotBoost) {
            ThrowNoValue("scale", ability);
        }
        return ShotBoostScale();
    }
};

} // namespace Development::Abilities::Repositories
