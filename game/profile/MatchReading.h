#pragma once

#include "game/profile/PlayerMatchResult.h"

#include <optional>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
class Score;
} // namespace Development::Match

namespace Development::Profile {

// How the economy reads a match from the hub's payloads. The installed
// reading takes the real room and score apart; a test may put stand-ins in
// its place (and back).
struct MatchReading {
    // The player's result in the room, or nothing when the room has no player.
    std::optional<PlayerMatchResult> (*PlayerResultOf)(const Match::Room& room) = nullptr;
    RoomMode (*ModeOf)(const Match::Room& room) = nullptr;
    // The character whose score this is, or null.
    Characters::Character* (*CharacterOf)(Match::Score& score) = nullptr;

    static MatchReading& Installed();

    static std::optional<PlayerMatchResult> PlayerResult(const Match::Room* room);
    // Any when the room or the reading is missing.
    static RoomMode Mode(const Match::Room* room);
    static Characters::Character* Owner(Match::Score* score);
};

} // namespace Development::Profile
