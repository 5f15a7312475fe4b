#pragma once

#include "game/abilities/repositories/AbilityLookup.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_ABILITY_VALUES(X)                                                                                      \
    X(float, ShotBoostValue, DefaultShotBoostValue, ShotBoostValueKey, "Ability_AbilityValue_value_01")                \
    X(float, DynamiteValue, DefaultDynamiteValue, DynamiteValueKey, "Ability_AbilityValue_value_02")                   \
    X(float, SpeedsterValue, DefaultSpeedsterValue, SpeedsterValueKey, "Ability_AbilityValue_value_03")

namespace Development::Abilities::Repositories {

// The strength of each ability; DynamiteValue is the thrown dynamite's damage.
// Copies its defaults at the first frame; a duplicate removes only its own
// component.
class AbilityValueRepository : public Tuning::Repository<AbilityValueRepository> {
    THICKET_TUNED_VALUES(AbilityValueRepository, THICKET_ABILITY_VALUES)

public:
    float GetValue(AbilityName ability) const
    {
        switch (ability) {
        case AbilityName::ShotBoost:
            return ShotBoostValue();
        case AbilityName::Dynamite:
            return DynamiteValue();
        case AbilityName::Speedster:
            return SpeedsterValue();
        }
        ThrowNoValue("value", ability);
    }
};

} // namespace Development::Abilities::Repositories
