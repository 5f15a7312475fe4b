/*
 * Adds up game time on a match's end screens and calls what their buttons would: LeaveMatch after
 * a finish, then ToMainMenu after the leave.
 */
#include "app/HeadlessScreens.h"

#include "engine/core/Time.h"
#include "game/match/Room.h"
#include "game/ui/RoomCanvas.h"

namespace App {

using Development::Match::Room;
using Development::Ui::RoomCanvas;

void HeadlessScreens::OnFrame()
{
    Room* room = Room::Current();
    RoomCanvas* screen = RoomCanvas::Current();
    if (room == nullptr || screen == nullptr || menuAsked) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    if (room->IsLeft()) {
        leftFor += delta;
        if (leftFor >= MenuAfterLeave) {
            // Makes the early return above take over, so the menu is asked for once.
            menuAsked = true;
            screen->ToMainMenu();
        }
    } else if (room->IsMatchFinished()) {
        finishedFor += delta;
        if (finishedFor >= LeaveAfterFinish) {
            screen->LeaveMatch();
        }
    }
}

} // namespace App
