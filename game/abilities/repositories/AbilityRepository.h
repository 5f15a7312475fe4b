#pragma once

#include "game/tuning/Repository.h"

#include <string_view>

namespace Development::Abilities::Repositories {

// The level at which the active ability is offered. The live value holds the
// configured value minus 1, after the defaults and after every refresh.
// Copies its default at the first frame; a duplicate removes only its own
// component.
class AbilityRepository : public Tuning::Repository<AbilityRepository> {
public:
    static constexpr std::string_view ActivePerksLvlUpKey = "Ability_Ability_ActivePerksLevelUp";
    static constexpr std::string_view DefaultsFileName = "AbilityRepository.json";

    int DefaultActivePerksLvlUp = 0;

    AbilityRepository() { LoadDefaults(); }

    int ActivePerksLvlUp() const { return activePerksLvlUp; }

    void InitDefault();
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

    template <class V>
    static void Settings(V&& visit)
    {
        visit("DefaultActivePerksLvlUp", ActivePerksLvlUpKey, &AbilityRepository::DefaultActivePerksLvlUp,
              &AbilityRepository::activePerksLvlUp);
    }

private:
    int activePerksLvlUp = 0;
};

} // namespace Development::Abilities::Repositories
