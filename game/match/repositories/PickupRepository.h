#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// The gem's times are whole seconds, the upper bound excluded.
#define THICKET_PICKUP_VALUES(X)                                                                                       \
    X(float, AidKitDropChance, AidKitDefaultDropChance, AidKitDropChanceKey, "Config_Pickup_aidKitDropChance")         \
    X(int, GemRespawnTimeFrom, GemDefaultRespawnTimeFrom, GemRespawnTimeFromKey, "Config_Pickup_gemSpawnTimeFrom")     \
    X(int, GemRespawnTimeTo, GemDefaultRespawnTimeTo, GemRespawnTimeToKey, "Config_Pickup_gemSpawnTimeTo")             \
    X(int, ExpForGem, DefaultExpForGem, ExpForGemKey, "Config_Pickup_expForGem")

namespace Development::Match::Repositories {

// Aid-kit drops and score gems. Copies its defaults at the first frame; a
// duplicate removes only its own component.
class PickupRepository : public Tuning::Repository<PickupRepository> {
    THICKET_TUNED_VALUES(PickupRepository, THICKET_PICKUP_VALUES)
};

} // namespace Development::Match::Repositories
