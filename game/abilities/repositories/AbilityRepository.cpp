#include "game/abilities/repositories/AbilityRepository.h"

#include <limits>

namespace Development::Abilities::Repositories {

namespace {

// The lowest configured value is kept as it is rather than wrapped around.
int LevelBelow(int configured)
{
    return configured == std::numeric_limits<int>::min() ? configured : configured - 1;
}

} // namespace

void AbilityRepository::InitDefault()
{
    activePerksLvlUp = LevelBelow(DefaultActivePerksLvlUp);
}

void AbilityRepository::RemoteSettingsOnCompleted(bool, bool, int)
{
    const Engine::IRemoteConfig* config = Tuning::InstalledRemoteConfig();
    if (config == nullptr) {
        return;
    }
    const int inForce = activePerksLvlUp + 1;
    activePerksLvlUp = LevelBelow(Tuning::ReadRemote(*config, ActivePerksLvlUpKey, DefaultActivePerksLvlUp, inForce));
}

} // namespace Development::Abilities::Repositories
