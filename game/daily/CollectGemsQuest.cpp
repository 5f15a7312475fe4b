/*
 * Counts gem pickups one at a time as they happen, ignoring those of other characters.
 */
#include "game/daily/CollectGemsQuest.h"

#include "engine/core/Format.h"
#include "game/profile/MatchReading.h"
#include "game/shell/EventManager.h"

namespace Development::DailyQuests {

std::string CollectGemsQuest::GetDescription() const
{
    return Engine::Format("Collect {} gems", TargetValue);
}

void CollectGemsQuest::StartCounting()
{
    Listen(Events::EventManager::ScoreGemPickedUp, [this](Match::ScoreGemPickup*, Match::Score* score) {
        // The event fires for any owner's score, so the owner is checked; IsPlayer also turns down
        // a null one.
        if (IsPlayer(Profile::MatchReading::Owner(score))) {
            IncreaseCurrentValue(1.0f);
        }
    });
}

} // namespace Development::DailyQuests
