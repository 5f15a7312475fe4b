/*
 * Announces the number of survivors in a Battle Royale when a death leaves a multiple of Milestone
 * alive. The death event drives it, and a routine shows the number for Duration.
 */
#include "game/ui/RoundSurvivorsLeftUi.h"

#include "engine/ui/Text.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/ui/ShowFor.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Events::EventManager;

void RoundSurvivorsLeftUi::OnCreated()
{
    EventManager::OnCharacterDead.Add(this, &RoundSurvivorsLeftUi::OnCharacterDead);
    listening = true;
}

void RoundSurvivorsLeftUi::OnFirstFrame()
{
    UiText::Show(Parent.Get(), false);
}

void RoundSurvivorsLeftUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &RoundSurvivorsLeftUi::OnCharacterDead);
        listening = false;
    }
}

void RoundSurvivorsLeftUi::OnCharacterDead(Characters::Character* /*character*/, Characters::IDamageable* /*source*/)
{
    const Match::Room* room = Match::Room::Current();
    if (room == nullptr || room->GetRoomMode() != RoomMode::BattleRoyale) {
        return;
    }
    // With a Milestone of 10, 20 alive is announced and 19 is not. Zero would also divide evenly,
    // so it is ruled out separately.
    const int alive = room->AliveCount();
    // Put away with the match display (the player is out), it has nothing to show.
    if (alive <= 0 || alive % Milestone != 0 || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    UiText::SetNumber(NumberText.Get(), alive);
    // The earlier routine stops first, so its end cannot cut the new number short.
    StopRoutine(showing);
    showing = StartRoutine(ShowFor(Parent, Duration));
}

} // namespace Development::Ui
