#pragma once

#include "game/abilities/repositories/AbilityLookup.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_ABILITY_TIMES(X)                                                                                       \
    X(float, ShotBoostTime, DefaultShotBoostTime, ShotBoostTimeKey, "Ability_AbilityTime_time_01")                     \
    X(float, SpeedsterTime, DefaultSpeedsterTime, SpeedsterTimeKey, "Ability_AbilityTime_time_03")

namespace Development::Abilities::Repositories {

// Seconds a lasting ability works. Copies its defaults at the first frame; a
// duplicate removes only its own component.
class AbilityTimeRepository : public Tuning::Repository<AbilityTimeRepository> {
    THICKET_TUNED_VALUES(AbilityTimeRepository, THICKET_ABILITY_TIMES)

public:
    // The dynamite acts at once: its time is 0.
    float GetTime(AbilityName ability) const
    {
        switch (ability) {
        case AbilityName::ShotBoost:
            return ShotBoostTime();
        case AbilityName::Speedster:
            return SpeedsterTime();
        case AbilityName::Dynamite:
            return 0.0f;
        }
        ThrowNoValue("time", ability);
    }
};

} // namespace Development::Abilities::Repositories
