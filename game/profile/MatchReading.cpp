#include "game/profile/MatchReading.h"

namespace Development::Profile {

MatchReading& MatchReading::Installed()
{
    static MatchReading installed;
    return installed;
}

std::optional<PlayerMatchResult> MatchReading::PlayerResult(Match::Room* room)
{
    const MatchReading& reading = Installed();
    if (room == nullptr || reading.PlayerResultOf == nullptr) {
        return std::nullopt;
    }
    return reading.PlayerResultOf(*room);
}

RoomMode MatchReading::Mode(Match::Room* room)
{
    const MatchReading& reading = Installed();
    return room == nullptr || reading.ModeOf == nullptr ? RoomMode::Any : reading.ModeOf(*room);
}

Characters::Character* MatchReading::Owner(Match::Score* score)
{
    const MatchReading& reading = Installed();
    return score == nullptr || reading.CharacterOf == nullptr ? nullptr : reading.CharacterOf(*score);
}

} // namespace Development::Profile
