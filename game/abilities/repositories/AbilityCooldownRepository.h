/*
 * Answers how long an ability's cooldown is from live tuned values. One list of rows feeds the
 * tuned-values macro, and GetCooldown picks the accessor named in a row's second column.
 */
#pragma once

#include "game/abilities/repositories/AbilityLookup.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// A new ability needs a row here and a case in GetCooldown; with the row alone GetCooldown would
// still throw for it.
#define THICKET_ABILITY_COOLDOWNS(X)                                                                                   \
    X(float, ShotBoostCooldown, DefaultShotBoostCooldown, ShotBoostCooldownKey, "Ability_AbilityCooldown_cooldown_01") \
    X(float, DynamiteCooldown, DefaultDynamiteCooldown, DynamiteCooldownKey, "Ability_AbilityCooldown_cooldown_02")    \
    X(float, SpeedsterCooldown, DefaultSpeedsterCooldown, SpeedsterCooldownKey, "Ability_AbilityCooldown_cooldown_03")

namespace Development::Abilities::Repositories {

// Seconds before an ability can be used again. Copies its defaults at the
// first frame; a duplicate removes only its own component.
class AbilityCooldownRepository : public Tuning::Repository<AbilityCooldownRepository> {
    THICKET_TUNED_VALUES(AbilityCooldownRepository, THICKET_ABILITY_COOLDOWNS)

public:
    float GetCooldown(AbilityName ability) const
    {
        switch (ability) {
        case AbilityName::ShotBoost:
            return ShotBoostCooldown();
        case AbilityName::Dynamite:
            return DynamiteCooldown();
        case AbilityName::Speedster:
            return SpeedsterCooldown();
        }
        // Reached only by a value with no case above. ThrowNoValue is [[noreturn]], so no return
        // has to follow it.
        ThrowNoValue("cooldown", ability);
    }
};

} // namespace Development::Abilities::Repositories
