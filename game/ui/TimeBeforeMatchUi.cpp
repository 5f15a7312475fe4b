/*
 * Until the current room's match starts, writes into Timer each frame which stage of waiting it
 * has reached: too few players, counting down, or about to start. The hub's start event then
 * switches the whole object off.
 */
#include "game/ui/TimeBeforeMatchUi.h"

#include "engine/ui/Text.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/tuning/Rounding.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Events::EventManager;

void TimeBeforeMatchUi::OnCreated()
{
    EventManager::OnMatchStarted.Add(this, &TimeBeforeMatchUi::OnMatchStarted);
    listening = true;
}

void TimeBeforeMatchUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnMatchStarted.Remove(this, &TimeBeforeMatchUi::OnMatchStarted);
        listening = false;
    }
}

void TimeBeforeMatchUi::OnFrame()
{
    const Match::Room* room = Match::Room::Current();
    Engine::Text* timer = Timer.Get();
    if (room == nullptr || timer == nullptr || room->MatchStarted()) {
        return;
    }
    if (room->PlayersAmount() < room->MaxPlayersAmount) {
        UiText::Set(timer, "Waiting players..");
    } else if (room->CurrTimeBeforeMatch() > 0.0f) {
        // Halves round to even, so 2.5 seconds left shows 2 and the last half second shows 0.
        UiText::SetNumber(timer, Tuning::RoundHalfToEven(room->CurrTimeBeforeMatch()));
    } else {
        // The room is full and the countdown has run out, but MatchStarted is not yet true.
        UiText::Set(timer, "Match started!");
    }
}

void TimeBeforeMatchUi::OnMatchStarted(Match::Room* /*room*/)
{
    GetSceneObject()->SetActive(false);
}

} // namespace Development::Ui
