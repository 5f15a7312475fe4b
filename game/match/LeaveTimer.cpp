/*
 * Polls the current room every frame and leaves a started match once its duration reaches Seconds.
 */
#include "game/match/LeaveTimer.h"

#include "game/match/Room.h"

namespace Development::Match {

void LeaveTimer::OnFrame()
{
    Room* room = Room::Current();
    if (room != nullptr && room->MatchStarted() && !room->IsLeft() && room->MatchDuration() >= Seconds) {
        room->LeaveMatch();
    }
}

} // namespace Development::Match
