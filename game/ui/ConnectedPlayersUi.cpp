/*
 * Turns room-join events into timed notices. The hub subscription is made on creation, the line
 * stack is built from the template on the first frame, and each frame advances the stack by the
 * frame time. A join that passes the filters pushes a line and writes the name into it.
 */
#include "game/ui/ConnectedPlayersUi.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/ui/ConnectionLine.h"
#include "game/ui/UiText.h"

#include <algorithm>

namespace Development::Ui {

using Events::EventManager;

void ConnectedPlayersUi::OnCreated()
{
    EventManager::OnJoinedRoom.Add(this, &ConnectedPlayersUi::OnJoinedRoom);
    listening = true;
}

void ConnectedPlayersUi::OnDestroyed()
{
    // The flag pairs this removal with the one Add in OnCreated.
    if (listening) {
        EventManager::OnJoinedRoom.Remove(this, &ConnectedPlayersUi::OnJoinedRoom);
        listening = false;
    }
}

void ConnectedPlayersUi::OnFirstFrame()
{
    const Engine::SceneObject* line = ConnectionLineTemplate.Get();
    Engine::SceneObject* holder = content.Get();
    if (line != nullptr && holder != nullptr) {
        lines.Build(*line, holder->GetTransform(), MaxLines);
    }
}

void ConnectedPlayersUi::OnFrame()
{
    lines.Step(Engine::Time::DeltaTime());
}

void ConnectedPlayersUi::OnJoinedRoom(Characters::PlayerInfo* info, Match::Room* room)
{
    if (info == nullptr || room == nullptr || room->GetRoomMode() != RoomMode::BattleRoyale) {
        return;
    }
    const auto* joining = info->GetComponent<Characters::Character>();
    const Characters::Character* player = room->GetPlayer();
    if (player == nullptr || joining == nullptr || joining == player) {
        return; // bots spawned before the player make no line
    }
    Engine::SceneObject* line = lines.Push(RemoveConnectionLineTime);
    // Without a line, or without a ConnectionLine on it, the name is simply not written.
    if (const auto* parts = line != nullptr ? line->GetComponent<ConnectionLine>() : nullptr) {
        UiText::Format(parts->PlayerName.Get(), "{} joined.", info->Name);
    }
}

} // namespace Development::Ui
