#include "game/weapons/repositories/PeriodicDamageRepository.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/shell/WeaponNames.h"

#include <stdexcept>

namespace Development::Weapons::Repositories {

namespace {

void KeepPositive(float& delay, float previous, std::string_view key)
{
    if (delay > 0.0f) {
        return;
    }
    Engine::Log::Warning(Engine::Format("Remote config key \"{}\" holds the delay {}, which must be above 0; "
                                        "keeping {}",
                                        key, delay, previous));
    delay = previous;
}

} // namespace

PeriodicDamageParams PeriodicDamageRepository::GetPeriodicDamage(std::string_view weapon) const
{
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
    const float coloradoDelay = liveColoradoPuddleDelay;
    const float pyromancerDelay = livePyromancerFireDelay;
    Repository::RemoteSettingsOnCompleted(wasUpdatedFromServer, settingsChanged, serverResponse);
    KeepPositive(liveColoradoPuddleDelay, coloradoDelay, ColoradoPuddleDelayKey);
    KeepPositive(livePyromancerFireDelay, pyromancerDelay, PyromancerFireDelayKey);
}

} // namespace Development::Weapons::Repositories
