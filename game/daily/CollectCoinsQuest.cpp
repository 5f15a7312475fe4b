/*
 * Adds a match's coin reward to the quest when the match is left, working the amount out from the
 * match result instead of watching the player's balance.
 */
#include "game/daily/CollectCoinsQuest.h"

#include "engine/core/Format.h"
#include "game/profile/MatchReading.h"
#include "game/profile/MatchReward.h"
#include "game/shell/EventManager.h"

namespace Development::DailyQuests {

std::string CollectCoinsQuest::GetDescription() const
{
    return Engine::Format("Earn {} coins", TargetValue);
}

void CollectCoinsQuest::StartCounting()
{
    Listen(Events::EventManager::OnMatchLeft, [this](Match::Room* room, const std::string&) {
        // Without a result for the player, the match adds nothing.
        if (const std::optional<Profile::PlayerMatchResult> result = Profile::MatchReading::PlayerResult(room)) {
            // The match's coin reward, as the reward manager pays it.
            IncreaseCurrentValue(static_cast<float>(Profile::MatchReward::For(*result).Coins));
        }
    });
}

} // namespace Development::DailyQuests
