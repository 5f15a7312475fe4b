/*
 * Gives the timing and damage of a weapon's lingering zone by weapon name, and keeps a remote
 * refresh from leaving a tick delay that is not positive and finite.
 */
#include "game/weapons/repositories/PeriodicDamageRepository.h"

#include "game/shell/WeaponNames.h"
#include "game/weapons/repositories/RefuseRemote.h"

#include <stdexcept>

namespace Development::Weapons::Repositories {

PeriodicDamageParams PeriodicDamageRepository::GetPeriodicDamage(std::string_view weapon) const
{
    // The braces fill the struct by position: duration, delay, damage. The first two are both
    // floats, so swapping them would still compile.
    if (weapon == WeaponNames::Colorado) {
        return {ColoradoPuddleDuration(), ColoradoPuddleDelay(), ColoradoPuddleDamage()};
    }
    if (weapon == WeaponNames::Pyromancer) {
        return {PyromancerFireDuration(), PyromancerFireDelay(), PyromancerFireDamage()};
    }
    throw std::out_of_range("");
}

void PeriodicDamageRepository::RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                                         int serverResponse)
{
    // Saved before the base refresh, the last moment at which the delays in force can still be
    // read.
    const float coloradoDelay = liveColoradoPuddleDelay;
    const float pyromancerDelay = livePyromancerFireDelay;
    Repository::RemoteSettingsOnCompleted(wasUpdatedFromServer, settingsChanged, serverResponse);
    KeepAbove(liveColoradoPuddleDelay, coloradoDelay, ColoradoPuddleDelayKey, "delay");
    KeepAbove(livePyromancerFireDelay, pyromancerDelay, PyromancerFireDelayKey, "delay");
}

} // namespace Development::Weapons::Repositories
