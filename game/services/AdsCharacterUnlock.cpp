/*
 * Counts watched advertisements per character in the key-value store and unlocks the character
 * once the count is reached. WatchAds shows the advertisement; its result callback only queues a
 * job, and OnAdsWatchedJob then raises the count, adds the character to the profile and has it
 * selected through an event.
 */
#include "game/services/AdsCharacterUnlock.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/profile/CharacterService.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/MainThreadDispatcher.h"

namespace Development::Services {

std::string AdsCharacterUnlock::ProgressKey(CharacterName character)
{
    return "AdsProg_" + std::string(Engine::EnumToString(character));
}

int AdsCharacterUnlock::Progress(CharacterName character)
{
    return Engine::Services::Store().GetInt(ProgressKey(character), 0);
}

std::string AdsCharacterUnlock::ProgressText(CharacterName character, int adsToOpen)
{
    return Engine::Format("{}/{}", Progress(character), adsToOpen);
}

bool AdsCharacterUnlock::WatchAds(CharacterName character, int adsToOpen)
{
    Engine::IRewardedAds& ads = Engine::Services::Ads();
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    // Without a dispatcher a watched result would have nowhere to go, so no advertisement is shown
    // at all.
    if (ads.IsShowing() || dispatcher == nullptr) {
        return false;
    }
    ads.Show("character_" + std::string(Engine::EnumToString(character)),
             [dispatcher, character, adsToOpen](Engine::AdResult result) {
                 if (result == Engine::AdResult::Watched) {
                     dispatcher->AddJob([character, adsToOpen] { OnAdsWatchedJob(character, adsToOpen); });
                 }
             });
    return true;
}

bool AdsCharacterUnlock::OnAdsWatchedJob(CharacterName character, int adsToOpen)
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    // The new count is stored before the unlock is decided, so it is kept even when the character
    // stays locked or is owned already. With 3 needed, a stored 2 becomes 3 and unlocks; a stored
    // 1 becomes 2 and returns false.
    const int progress = Progress(character) + 1;
    store.SetInt(ProgressKey(character), progress);
    store.Save();
    // Reaching or passing the count: a lowered count or a repeated report
    // must still unlock.
    if (progress < adsToOpen || Profile::CharacterService::IsCharacterInProfile(character)) {
        return false;
    }
    Profile::CharacterService::AddCharacterToProfile(Engine::EnumToString(character));
    Select(character);
    Engine::Log::Info(Engine::Format("{} unlocked by {} advertisements", Engine::EnumToString(character), progress));
    return true;
}

void AdsCharacterUnlock::Select(CharacterName character)
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    // Raises the event for the first character of that name and passes over empty entries; with no
    // match nothing is selected.
    for (const auto& candidate : game->Characters) {
        if (candidate && candidate->Name == character) {
            Events::EventManager::OnCharacterSelected.Raise(candidate.Get());
            return;
        }
    }
}

} // namespace Development::Services
