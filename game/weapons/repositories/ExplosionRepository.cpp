/*
 * Looks up a blast's radius and damage share by weapon name, and keeps unusable remote radii out
 * of the live values. Two weapons read this repository's own tuned values, while the dynamite's
 * radius is asked of the ability repository on each call. A refresh must save the old radii, run
 * the base refresh and then check, in that order.
 */
#include "game/weapons/repositories/ExplosionRepository.h"

#include "engine/core/Log.h"
#include "game/abilities/repositories/AbilityRadiusRepository.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/repositories/RefuseRemote.h"

#include <stdexcept>

namespace Development::Weapons::Repositories {

namespace {

float DynamiteRadius()
{
    const auto* abilities = Abilities::Repositories::AbilityRadiusRepository::Instance();
    if (abilities == nullptr) {
        Engine::Log::Warning("No AbilityRadiusRepository is live: the dynamite's blast has no reach");
        return 0.0f;
    }
    return abilities->DynamiteRadius();
}

} // namespace

ExplosionParams ExplosionRepository::GetExplosion(std::string_view weapon) const
{
    if (weapon == WeaponNames::Destroyer) {
        return {DestroyerRadius(), DestroyerDamage()};
    }
    if (weapon == WeaponNames::Quadzooka) {
        return {QuadzookaRadius(), QuadzookaDamage()};
    }
    if (weapon == WeaponNames::Dynamite) {
        return {DynamiteRadius(), 1.0f};
    }
    throw std::out_of_range("");
}

void ExplosionRepository::RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse)
{
    // The base refresh may overwrite both fields, so the radii in force are saved first. With 4 in
    // force, a remote -1 is put back to 4, while 0 passes.
    const float destroyer = liveDestroyerRadius;
    const float quadzooka = liveQuadzookaRadius;
    Repository::RemoteSettingsOnCompleted(wasUpdatedFromServer, settingsChanged, serverResponse);
    KeepNotBelowZero(liveDestroyerRadius, destroyer, DestroyerRadiusKey, "radius");
    KeepNotBelowZero(liveQuadzookaRadius, quadzooka, QuadzookaRadiusKey, "radius");
}

} // namespace Development::Weapons::Repositories
