/*
 * Holds one on/off value per tunable perk and answers whether a given perk is available. A single
 * list of rows feeds both tuning macros, and a lookup turns the perk's enum value into a position
 * in Perks, then reads the live value at that position. The rows and Perks therefore have to stay
 * in step.
 */
#pragma once

#include "game/shell/Vocabulary.h"
#include "game/tuning/EnumTable.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <concepts>

// Each row gives the type, the live value, its default, the key's name and the key's text. The
// names are written out in full because they do not all follow one pattern.
#define THICKET_PERK_AVAILABILITY(X)                                                                                   \
    X(bool, IncreaseMaxHealthAvailable, IncreaseMaxHealthDefaultAvailable, IncreaseMaxHealthAvailableKey,              \
      "Perk_PerkAvailable_01")                                                                                         \
    X(bool, IncreaseSpeedAvailable, IncreaseSpeedDefaultAvailable, IncreaseSpeedAvailableKey, "Perk_PerkAvailable_02") \
    X(bool, ThroughWallsAvailable, ThroughWallsDefaultAvailable, ThroughWallsAvailableKey, "Perk_PerkAvailable_03")    \
    X(bool, AdditionalAmmoAvailable, AdditionalAmmoDefaultAvailable, AdditionalAmmoAvailableKey,                       \
      "Perk_PerkAvailable_04")                                                                                         \
    X(bool, IncreaseDamageAvailable, IncreaseDamageAvailableDefaultAvailable, IncreaseDamageAvailableKey,              \
      "Perk_PerkAvailable_05")                                                                                         \
    X(bool, IncreaseProjectileRangeAvailable, IncreaseProjectileRangeDefaultAvailable,                                 \
      IncreaseProjectileRangeAvailableKey, "Perk_PerkAvailable_06")                                                    \
    X(bool, ReduceReloadTimeAvailable, ReduceReloadTimeDefaultAvailable, ReduceReloadTimeAvailableKey,                 \
      "Perk_PerkAvailable_07")

namespace Development::Perks::Repositories {

// Anything that names its tuning identity (a perk).
template <class P>
concept HasPerkName = requires(const P& perk)
{
    {
        // The member has the same name as the enum type, so the type is written with its
        // namespace.
        perk.PerkName
        } -> std::convertible_to<Development::PerkName>;
};

// Whether a perk may be offered. Copies its defaults at the first frame; a
// duplicate removes only its own component.
class PerkAvailableRepository : public Tuning::Repository<PerkAvailableRepository> {
    THICKET_TUNED_VALUES(PerkAvailableRepository, THICKET_PERK_AVAILABILITY)
    THICKET_TUNED_TABLE(THICKET_PERK_AVAILABILITY)

public:
    // Same order as the rows above: ThroughWalls has index 2 here and its value is the third row.
    // A new perk needs a row and an entry at the same position, or lookups would read another
    // perk's value.
    static constexpr std::array Perks{PerkName::IncreaseMaxHealth, PerkName::IncreaseSpeed,
                                      PerkName::ThroughWalls,      PerkName::AdditionalAmmo,
                                      PerkName::IncreaseDamage,    PerkName::IncreaseProjectileRange,
                                      PerkName::ReduceReloadTime};

    // std::out_of_range with no message for a value outside the seven.
    bool GetPerkAvailable(PerkName perk) const { return this->*LiveValues()[Tuning::IndexIn(Perks, perk)]; }
    // Lets a perk object be passed directly; a bare enum value has no such member and takes the
    // overload above.
    template <HasPerkName P>
    bool GetPerkAvailable(const P& perk) const
    {
        return GetPerkAvailable(perk.PerkName);
    }
};

} // namespace Development::Perks::Repositories
