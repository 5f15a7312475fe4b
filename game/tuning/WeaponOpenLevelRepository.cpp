/*
 * Adds an event to the settings refresh of the weapon open levels.
 */
#include "game/tuning/WeaponOpenLevelRepository.h"

#include "game/shell/EventManager.h"

namespace Development::Weapons::Repositories {

void WeaponOpenLevelRepository::RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                                          int serverResponse)
{
    // Runs first so that listeners read the new levels; without the base name this call would
    // recurse.
    WeaponStatisticRepository::RemoteSettingsOnCompleted(wasUpdatedFromServer, settingsChanged, serverResponse);
    Events::EventManager::OnWeaponOpenLevelGet.Raise();
}

} // namespace Development::Weapons::Repositories
