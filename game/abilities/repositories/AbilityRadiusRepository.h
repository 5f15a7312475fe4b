#pragma once

#include "game/abilities/repositories/AbilityLookup.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_ABILITY_RADII(X)                                                                                       \
    X(float, DynamiteRadius, DefaultDynamiteRadius, DynamiteRadiusKey, "Ability_AbilityRadius_radius_02")

namespace Development::Abilities::Repositories {

// The reach of the thrown dynamite's blast. Copies its default at the first
// frame; a duplicate removes only its own component.
class AbilityRadiusRepository : public Tuning::Repository<AbilityRadiusRepository> {
    THICKET_TUNED_VALUES(AbilityRadiusRepository, THICKET_ABILITY_RADII)

public:
    float GetRadius(AbilityName ability) const
    {
        if (ability != AbilityName::Dynamite) {
            ThrowNoValue("radius", ability);
        }
        return DynamiteRadius();
    }
};

} // namespace Development::Abilities::Repositories
