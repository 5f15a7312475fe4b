/*
 * Stops a match by halting time and disabling the characters' controls, and undoes both on resume.
 * Pause stores each control's enabled state in held before switching it off, and Resume writes
 * those states back and empties the list. The paused flag makes a repeated call to either one do
 * nothing.
 */
#include "game/ui/MatchPause.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/IBotBrain.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/match/Room.h"
#include "game/match/RoomManager.h"

namespace Development::Ui {

void MatchPause::Pause(const Match::Room& room, Match::RoomManager* manager)
{
    // A second pass would record the controls as already disabled, and Resume would then leave
    // them off.
    if (paused) {
        return;
    }
    paused = true;
    if (manager != nullptr) {
        manager->SetPaused(true);
    } else {
        Engine::Time::SetTimeScale(0.0f);
    }
    held.clear();
    for (const auto& entry : room.Players()) {
        if (Characters::Character* character = entry.Get()) {
            Hold(character->GetComponent<Characters::PlayerController>());
            Hold(character->GetComponent<Characters::ShootController>());
            // Bot is held as an interface, so the cast reaches its component side; a null result
            // is skipped by Hold.
            Hold(dynamic_cast<Engine::Component*>(character->Bot.Get()));
        }
    }
}

void MatchPause::Hold(Engine::Component* control)
{
    if (control == nullptr) {
        return;
    }
    held.push_back({control, control->IsEnabled()});
    control->SetEnabled(false);
}

void MatchPause::Resume(Match::RoomManager* manager)
{
    if (!paused) {
        return;
    }
    paused = false;
    for (const HeldControl& entry : held) {
        if (Engine::Component* control = entry.Control.Get()) {
            control->SetEnabled(entry.WasEnabled);
        }
    }
    held.clear();
    if (manager != nullptr) {
        manager->SetPaused(false);
    } else {
        Engine::Time::SetTimeScale(1.0f);
    }
}

} // namespace Development::Ui
