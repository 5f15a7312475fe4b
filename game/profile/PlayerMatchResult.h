#pragma once

#include "engine/core/Object.h"
#include "game/shell/Vocabulary.h"

namespace Development::Profile {

// What the player's character brought out of one match: the plain inputs of
// the match reward, the quests and the match reports.
struct PlayerMatchResult {
    // Which room: each match is paid once.
    Engine::Handle Room;
    // False when the player left during the countdown.
    bool MatchStarted = false;
    RoomMode Mode = RoomMode::Any;
    int Kills = 0;
    // The in-match level and score.
    int Level = 1;
    int Score = 0;
    // Seconds alive, and of those in hiding places.
    float Lifetime = 0.0f;
    float InHideAreaTime = 0.0f;
    bool IsDead = false;
    // Characters of the room still alive, the player included when alive.
    int LivingCharacters = 0;
    // The place the match screens give the player (1 for the best; 0 when not known).
    int Place = 0;
    // Total damage of the weapon held at the end.
    int Damage = 0;
    // A Deathmatch whose continue was used.
    bool ContinueUsed = false;
};

} // namespace Development::Profile
