/*
 * Gathers the player's match result from the live room through three replaceable function
 * pointers. The static entry points take the pointers from Installed, check both the pointer and
 * their argument for null, and then call, which is why the functions behind them take references.
 * ReadRoom fills in the values the room knows and hands the result to ReadCharacter for those kept
 * on the player and its components.
 */
#include "game/profile/MatchReading.h"

#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/weapons/Weapon.h"

namespace Development::Profile {

namespace {

// Each component is optional: without a PlayerInfo, a Score or a current weapon, the matching
// fields keep the values PlayerMatchResult starts with.
void ReadCharacter(const Characters::Character& player, PlayerMatchResult& result)
{
    if (const Characters::PlayerInfo* info = player.PlayerInfo.Get()) {
        result.Kills = info->Kills;
    }
    if (const auto* score = player.GetComponent<Match::Score>()) {
        result.Level = score->CurrentLvl();
        result.Score = score->CurrentScore();
    }
    result.Lifetime = player.Lifetime;
    result.InHideAreaTime = player.InHideAreaTime;
    result.IsDead = player.IsDead;
    const auto* shooting = player.GetComponent<Characters::ShootController>();
    if (const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr) {
        // Damage comes from the current weapon alone; other weapons are not added in.
        result.Damage = weapon->TotalDamage;
    }
}

std::optional<PlayerMatchResult> ReadRoom(const Match::Room& room)
{
    const Characters::Character* player = room.GetPlayer();
    if (player == nullptr) {
        return std::nullopt;
    }
    PlayerMatchResult result;
    result.Room = room.GetHandle();
    result.MatchStarted = room.MatchStarted();
    result.Mode = room.GetRoomMode();
    result.LivingCharacters = room.AliveCount();
    result.Place = room.PlayerPlace();
    // The continue flag is read from a DeathmatchRoom; another type of room gives false.
    const auto* deathmatch = dynamic_cast<const Match::DeathmatchRoom*>(&room);
    result.ContinueUsed = deathmatch != nullptr && deathmatch->IsContinueUsed;
    ReadCharacter(*player, result);
    return result;
}

RoomMode ModeOfRoom(const Match::Room& room)
{
    return room.GetRoomMode();
}

Characters::Character* OwnerOfScore(Match::Score& score)
{
    return score.GetComponent<Characters::Character>();
}

} // namespace

MatchReading& MatchReading::Installed()
{
    // One instance serves the whole program and is returned by mutable reference. Assigning to it
    // changes what every later call uses, so whoever replaces it has to put the old reading back.
    static MatchReading installed{&ReadRoom, &ModeOfRoom, &OwnerOfScore};
    return installed;
}

std::optional<PlayerMatchResult> MatchReading::PlayerResult(const Match::Room* room)
{
    const MatchReading& reading = Installed();
    if (room == nullptr || reading.PlayerResultOf == nullptr) {
        return std::nullopt;
    }
    return reading.PlayerResultOf(*room);
}

RoomMode MatchReading::Mode(const Match::Room* room)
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
