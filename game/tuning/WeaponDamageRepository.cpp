/*
 * Works out the thrown dynamite's damage from the ability values at each call, so no copy can go
 * stale.
 */
#include "game/tuning/WeaponDamageRepository.h"

#include "engine/core/Log.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/tuning/Rounding.h"

namespace Development::Weapons::Repositories {

int WeaponDamageRepository::DynamiteValue() const
{
    const auto* abilities = Abilities::Repositories::AbilityValueRepository::Instance();
    if (abilities == nullptr) {
        Engine::Log::Warning("No AbilityValueRepository is live: the dynamite deals no damage");
        return 0;
    }
    // An ability value of 42.5 gives 42 damage, and 43.5 gives 44.
    return Tuning::RoundHalfToEven(abilities->DynamiteValue());
}

} // namespace Development::Weapons::Repositories
