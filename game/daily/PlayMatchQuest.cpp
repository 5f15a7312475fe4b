/*
 * Words the match quest by room mode and adds one for each started match that fits that mode.
 */
#include "game/daily/PlayMatchQuest.h"

#include "engine/core/Format.h"
#include "game/profile/MatchReading.h"
#include "game/shell/EventManager.h"

#include <stdexcept>

namespace Development::DailyQuests {

std::string PlayMatchQuest::GetDescription() const
{
    switch (RoomMode) {
    case Development::RoomMode::Any:
        return Engine::Format("Play {} matches", TargetValue);
    case Development::RoomMode::Deathmatch:
        return Engine::Format("Play {} matches in DM mode", TargetValue);
    case Development::RoomMode::BattleRoyale:
        return Engine::Format("Play {} matches in BR mode", TargetValue);
    }
    throw std::out_of_range("");
}

void PlayMatchQuest::StartCounting()
{
    Listen(Events::EventManager::OnMatchStarted, [this](Match::Room* room) {
        // Any is tested first, so the room's mode is read only for a quest tied to one mode. A
        // Deathmatch quest gains nothing from a BattleRoyale match.
        if (RoomMode == Development::RoomMode::Any || RoomMode == Profile::MatchReading::Mode(room)) {
            IncreaseCurrentValue(1.0f);
        }
    });
}

} // namespace Development::DailyQuests
