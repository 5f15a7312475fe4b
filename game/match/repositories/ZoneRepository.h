/*
 * Keeps the zone's tuning as one macro list of rows, from which the repository class is made;
 * ZoneManager reads it once, at its first frame.
 */
#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// ZoneManager takes a shrink speed only above 0 and the rest as they come. NumberOfZones may be 0:
// the first circle then closes straight to radius 0.
#define THICKET_ZONE_VALUES(X)                                                                                         \
    X(float, ZoneShrinkSpeed, zoneShrinkDefaultSpeed, ZoneShrinkSpeedKey, "Config_Zone_zoneShrinkSpeed")               \
    X(int, NumberOfZones, defaultNumberOfZones, NumberOfZonesKey, "Config_Zone_numberOfZones")                         \
    X(float, TimeForZoneStartsToShrink, defaultTimeForZoneStartsToShrink, TimeForZoneStartsToShrinkKey,                \
      "Config_Zone_timeForZoneStartsToShrink")                                                                         \
    X(float, TimeForNextZoneGeneration, defaultTimeForNextZoneGeneration, TimeForNextZoneGenerationKey,                \
      "Config_Zone_timeForNextZoneGeneration")                                                                         \
    X(int, ZoneDamage, zoneDefaultDamage, ZoneDamageKey, "Config_Zone_zoneDamage")                                     \
    X(float, ZoneTickTime, zoneDefaultTickTime, ZoneTickTimeKey, "Config_Zone_zoneTickTime")

namespace Development::Match::Repositories {

// The timing and damage of Battle Royale's shrinking zone. Copies its
// defaults at creation; a duplicate removes its whole scene object.
class ZoneRepository : public Tuning::Repository<ZoneRepository, Tuning::CreationWholeObject> {
    // Each row's second column is the accessor that ZoneManager calls, so renaming one means
    // changing it there too.
    THICKET_TUNED_VALUES(ZoneRepository, THICKET_ZONE_VALUES)
};

} // namespace Development::Match::Repositories
