/*
 * Shows a panel with the number of living characters once a Battle Royale starts. The component
 * listens for match starts from its creation, and for deaths only after a Battle Royale has begun;
 * each death then refreshes the figure.
 */
#include "game/ui/AlivePlayersCounterUi.h"

#include "engine/ui/Text.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Events::EventManager;

void AlivePlayersCounterUi::OnCreated()
{
    EventManager::OnMatchStarted.Add(this, &AlivePlayersCounterUi::OnMatchStarted);
    listeningToStart = true;
}

void AlivePlayersCounterUi::OnFirstFrame()
{
    UiText::Show(Panel.Get(), false);
}

void AlivePlayersCounterUi::OnDestroyed()
{
    // Each flag records a subscription that was really made, so only those are removed.
    if (listeningToStart) {
        EventManager::OnMatchStarted.Remove(this, &AlivePlayersCounterUi::OnMatchStarted);
        listeningToStart = false;
    }
    if (listeningToDeaths) {
        EventManager::OnCharacterDead.Remove(this, &AlivePlayersCounterUi::OnCharacterDead);
        listeningToDeaths = false;
    }
}

void AlivePlayersCounterUi::OnMatchStarted(Match::Room* room)
{
    if (room == nullptr || room->GetRoomMode() != RoomMode::BattleRoyale) {
        return;
    }
    // A further match start must not subscribe again, or one death would call the handler twice.
    if (!listeningToDeaths) {
        EventManager::OnCharacterDead.Add(this, &AlivePlayersCounterUi::OnCharacterDead);
        listeningToDeaths = true;
    }
    UiText::Show(Panel.Get(), true);
    ShowCount();
}

void AlivePlayersCounterUi::OnCharacterDead(Characters::Character* /*character*/, Characters::IDamageable* /*source*/)
{
    ShowCount();
}

void AlivePlayersCounterUi::ShowCount()
{
    // Reads the count afresh from the current room instead of subtracting one per death, so the
    // figure cannot drift. Without a room the old text stays.
    if (const Match::Room* room = Match::Room::Current()) {
        UiText::SetNumber(AliveCounter.Get(), room->AliveCount());
    }
}

} // namespace Development::Ui
