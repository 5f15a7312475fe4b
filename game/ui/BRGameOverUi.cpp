/*
 * Fills in and opens the Battle Royale result for the player. Two hub events lead to it: the
 * player's death, and a match finished with the player as winner; both end in Show, which works
 * out the place from the room and writes the texts before opening the panel.
 */
#include "game/ui/BRGameOverUi.h"

#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"
#include "game/ui/RoomCanvas.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

namespace {

// The last place that still gets praise: third is praised, fourth reads "Unlucky..".
constexpr int BestPlacesPraised = 3;

} // namespace

void BRGameOverUi::OnCreated()
{
    // A canvas assigned beforehand is kept; the parents are searched only when there is none.
    if (!roomCanvas) {
        roomCanvas = GetSceneObject()->GetComponentInParent<RoomCanvas>();
    }
    EventManager::OnCharacterDead.Add(this, &BRGameOverUi::OnCharacterDead);
    EventManager::OnMatchFinished.Add(this, &BRGameOverUi::OnMatchFinished);
    listening = true;
}

void BRGameOverUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &BRGameOverUi::OnCharacterDead);
        EventManager::OnMatchFinished.Remove(this, &BRGameOverUi::OnMatchFinished);
        listening = false;
    }
}

int BRGameOverUi::PlaceOf(const Match::Room& room)
{
    const Character* player = room.GetPlayer();
    // A dead player is no longer among the living, so one is added: dying with 4 others left gives
    // 4 + 1 = 5. A winner who is the only one alive gets 1 + 0 = 1.
    return room.AliveCount() + (player != nullptr && player->IsDead ? 1 : 0);
}

void BRGameOverUi::OnCharacterDead(Character* character, Characters::IDamageable* /*source*/)
{
    const Match::Room* room = Match::Room::Current();
    // The hub reports the death of any character, so bots and other modes are filtered out here.
    if (character != nullptr && character->IsPlayer && room != nullptr &&
        room->GetRoomMode() == RoomMode::BattleRoyale) {
        Show(*room);
    }
}

void BRGameOverUi::OnMatchFinished(Match::Room* room, Character* winner)
{
    // A room left early finishes too, with a living player first in line: that is no win.
    if (room != nullptr && !room->IsLeft() && room->GetRoomMode() == RoomMode::BattleRoyale && winner != nullptr &&
        winner->IsPlayer) {
        Show(*room);
    }
}

void BRGameOverUi::Show(const Match::Room& room)
{
    const int place = PlaceOf(room);
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    // Without a profile the nickname is left blank and the rest is still shown.
    UiText::Set(Nickname.Get(), profile != nullptr ? std::string_view(profile->PlayerNickname()) : "");
    UiText::Set(Place.Get(), place == 1 ? "WINNER!" : "Place");
    UiText::Format(PlaceText.Get(), "#{}", place);
    UiText::Set(CongratsText.Get(), place <= BestPlacesPraised ? "Well played battler!" : "Unlucky..");
    // The canvas, when present, decides how the panel opens; only without it is Panel shown
    // directly.
    if (RoomCanvas* canvas = roomCanvas.Get()) {
        canvas->ShowGameOverPanel();
    } else {
        UiText::Show(Panel.Get(), true);
    }
}

} // namespace Development::Ui
