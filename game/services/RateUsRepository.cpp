/*
 * Keeps the two flags that silence the rating prompt: one cached from the key-value store on first
 * use, the other held in memory only.
 */
#include "game/services/RateUsRepository.h"

#include "engine/platform/Services.h"

namespace Development::Services {

void RateUsRepository::LoadOnce()
{
    if (!loaded) {
        isRated = Engine::Services::Store().GetInt(IsPlayerRatedAppKey, 0) != 0;
        loaded = true;
    }
}

void RateUsRepository::AppRated()
{
    // Loading first sets `loaded`, so a later IsRated does not read the store again.
    LoadOnce();
    isRated = true;
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetInt(IsPlayerRatedAppKey, 1);
    store.Save();
}

void RateUsRepository::VoteSkipped()
{
    isVoteSkipped = true;
}

bool RateUsRepository::IsRated()
{
    LoadOnce();
    return isRated;
}

bool RateUsRepository::IsVoteSkipped()
{
    return isVoteSkipped;
}

void RateUsRepository::Reload()
{
    // Clearing `loaded` is enough here, since the next IsRated overwrites the old isRated.
    loaded = false;
    isVoteSkipped = false;
}

} // namespace Development::Services
