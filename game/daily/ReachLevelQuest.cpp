/*
 * Keeps a quest's progress equal to the player's level by listening to the profile's level-up
 * event from StartCounting until the quest retires.
 */
#include "game/daily/ReachLevelQuest.h"

#include "engine/core/Format.h"
#include "game/profile/PlayerProfile.h"

namespace Development::DailyQuests {

std::string ReachLevelQuest::GetDescription() const
{
    return Engine::Format("Reach {} Level", TargetValue);
}

void ReachLevelQuest::StartCounting()
{
    playerProfile = Profile::PlayerProfile::Instance();
    if (Profile::PlayerProfile* profile = playerProfile.Get()) {
        profile->OnLevelUpped.Add(this, &ReachLevelQuest::OnLevelUpped);
        OnRetire([this] {
            // The reference is asked again here because the profile may be gone by the time the
            // quest retires.
            if (Profile::PlayerProfile* watchedProfile = playerProfile.Get()) {
                watchedProfile->OnLevelUpped.Remove(this, &ReachLevelQuest::OnLevelUpped);
            }
        });
    }
}

void ReachLevelQuest::OnLevelUpped(int level)
{
    // The difference is passed, so that the increase lands on the level itself: from 3, reaching
    // level 5 asks for 2 more.
    IncreaseCurrentValue(static_cast<float>(level) - CurrentValue);
}

} // namespace Development::DailyQuests
