#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Player level from which a weapon is sold; a refresh tells every live weapon to read it again.
class WeaponOpenLevelRepository : public WeaponStatisticRepository<WeaponOpenLevelRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponOpenLevelRepository, int, OpenLevel, "Gun_WeaponOpenLevel_")
    THICKET_DYNAMITE_DEFAULT(WeaponOpenLevelRepository, int, OpenLevel)

public:
    static constexpr int HummerValue = 0;

    int GetWeaponOpenLevel(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponOpenLevel(const Weapon& weapon) const { return ValueOf(weapon); }

    // Reads the fourteen keys, then raises OnWeaponOpenLevelGet.
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
};

} // namespace Development::Weapons::Repositories
