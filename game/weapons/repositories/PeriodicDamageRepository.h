#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <string_view>

#define THICKET_PERIODIC_DAMAGE_VALUES(X)                                                                              \
    X(float, ColoradoPuddleDelay, ColoradoDefaultPuddleDelay, ColoradoPuddleDelayKey, "Gun_PeriodicDamage_delay_01")   \
    X(float, ColoradoPuddleDuration, ColoradoDefaultPuddleDuration, ColoradoPuddleDurationKey,                         \
      "Gun_PeriodicDamage_duration_01")                                                                                \
    X(int, ColoradoPuddleDamage, ColoradoDefaultPuddleDamage, ColoradoPuddleDamageKey, "Gun_PeriodicDamage_damage_01") \
    X(float, PyromancerFireDelay, PyromancerFireDefaultDelay, PyromancerFireDelayKey, "Gun_PeriodicDamage_delay_02")   \
    X(float, PyromancerFireDuration, PyromancerFireDefaultDuration, PyromancerFireDurationKey,                         \
      "Gun_PeriodicDamage_duration_02")                                                                                \
    X(int, PyromancerFireDamage, PyromancerFireDefaultDamage, PyromancerFireDamageKey, "Gun_PeriodicDamage_damage_02")

namespace Development::Weapons::Repositories {

struct PeriodicDamageParams {
    float Duration = 0;
    float Delay = 0;
    int Damage = 0;
};

// The damage zones of "Colorado" (puddles) and "Pyromancer" (fire). Copies its
// defaults at the first frame; a duplicate removes only its own component.
class PeriodicDamageRepository : public Tuning::Repository<PeriodicDamageRepository> {
    THICKET_TUNED_VALUES(PeriodicDamageRepository, THICKET_PERIODIC_DAMAGE_VALUES)

public:
    // "Colorado" and "Pyromancer" give their row; any other name throws
    // std::out_of_range with no message.
    PeriodicDamageParams GetPeriodicDamage(std::string_view weapon) const;

    // As the pattern's refresh, but a remote delay that is not positive is
    // refused with a warning (a zone would tick every frame): the delay in
    // force stays.
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
};

} // namespace Development::Weapons::Repositories
