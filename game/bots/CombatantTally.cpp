/*
 * Gathers figures on each combatant during a match and turns them into one row apiece when the
 * result arrives. Damage and deaths come in through events, while the seconds alive are summed
 * every frame. Weapons, damage and seconds are lists indexed by position in the room's player
 * list, and deaths holds such positions, so the order of that list must stay the same through the
 * match. The first result builds the rows, raises OnTally and ends the counting.
 */
#include "game/bots/CombatantTally.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/MatchResult.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/profile/MatchReward.h"
#include "game/profile/PlayerMatchResult.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/Weapon.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Development::Bots {

using Characters::Character;
using Events::EventManager;
using Match::Room;

namespace {

// Gives the size of the list for a character that is not in it, so callers must check the index
// before they read with it.
size_t IndexIn(const Room& room, const Character* character)
{
    const auto& players = room.Players();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i].Get() == character) {
            return i;
        }
    }
    return players.size();
}

// Goes from the source of the damage to its owner and on to the owner's Character. A null source,
// one that has no owner, or an owner that is no character gives null.
const Character* DealerOf(Characters::IDamageable* source)
{
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    const Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetComponent<Character>() : nullptr;
}

} // namespace

std::string CombatantTally::Row::ToJson() const
{
    // Stuck time is rounded to hundredths: 3.456 becomes 3.46.
    const nlohmann::json row = {
        {"character", Character},   {"weapon", Weapon},
        {"difficulty", Difficulty}, {"player", IsPlayer},
        {"place", Place},           {"won", Won},
        {"kills", Kills},           {"deaths", Deaths},
        {"damage", Damage},         {"stuck", std::round(static_cast<double>(StuckSeconds) * 100.0) / 100.0},
        {"coins", Coins},           {"exp", Exp}};
    // Written on a single line without indentation. The replace handler puts a substitute
    // character in place of invalid UTF-8, where the default handler would throw.
    return nlohmann::json{{"combatant", row}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CombatantTally::OnCreated()
{
    EventManager::OnDamageTaken.Add(this, &CombatantTally::OnDamageTaken);
    EventManager::OnCharacterDead.Add(this, &CombatantTally::OnCharacterDead);
    EventManager::OnMatchStarted.Add(this, &CombatantTally::OnMatchStarted);
    // A lambda cannot be removed by object and method like the others, so its token is kept for
    // OnDestroyed.
    resultToken = Room::OnResult.Add([this](const Match::MatchResult& result) { OnResult(result); });
    subscribed = true;
}

void CombatantTally::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnDamageTaken.Remove(this, &CombatantTally::OnDamageTaken);
        EventManager::OnCharacterDead.Remove(this, &CombatantTally::OnCharacterDead);
        EventManager::OnMatchStarted.Remove(this, &CombatantTally::OnMatchStarted);
        Room::OnResult.Remove(resultToken);
        subscribed = false;
    }
}

// The weapons each one starts with (an ability may swap one in for a moment later).
void CombatantTally::OnMatchStarted(Room* room)
{
    if (room == nullptr) {
        return;
    }
    weapons.clear();
    // Sized once at the start; OnFrame and FillReward check against this size, so a player added
    // later gets no time counted.
    secondsAlive.assign(room->Players().size(), 0.0f);
    for (const auto& entry : room->Players()) {
        const Character* character = entry.Get();
        const auto* shooting = character != nullptr ? character->GetComponent<Characters::ShootController>() : nullptr;
        const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
        // An empty name is stored for a missing character or weapon too, to keep the positions in
        // step with the player list.
        weapons.push_back(weapon != nullptr ? weapon->Name : std::string());
    }
}

void CombatantTally::OnFrame()
{
    const Room* room = Room::Current();
    // Time stands still before the start and once the tally has been reported.
    if (room == nullptr || !room->MatchStarted() || reported) {
        return;
    }
    const auto& players = room->Players();
    const float delta = Engine::Time::DeltaTime();
    for (size_t i = 0; i < players.size() && i < secondsAlive.size(); ++i) {
        const Character* character = players[i].Get();
        if (character != nullptr && !character->IsDead) {
            secondsAlive[i] += delta;
        }
    }
}

// The reference is valid only until the next call, which may grow the list and move its contents.
int& CombatantTally::DamageOf(const Character& dealer)
{
    const Room* room = Room::Current();
    const size_t index = room != nullptr ? IndexIn(*room, &dealer) : 0;
    // Grows on demand: a dealer at position 5 with two entries present makes it six long, the new
    // ones at zero.
    if (index >= damage.size()) {
        damage.resize(index + 1, 0);
    }
    return damage[index];
}

void CombatantTally::OnDamageTaken(Character* hit, Characters::IDamageable* source, int amount)
{
    const Character* dealer = DealerOf(source);
    // Damage done to oneself is not credited, nor is damage without a known dealer.
    if (dealer != nullptr && dealer != hit && Room::Current() != nullptr) {
        DamageOf(*dealer) += amount;
    }
}

void CombatantTally::OnCharacterDead(Character* dead, Characters::IDamageable* /*source*/)
{
    const Room* room = Room::Current();
    if (room != nullptr && dead != nullptr && room->GetRoomMode() == Development::RoomMode::BattleRoyale) {
        // The order of this list is the order of dying, which PlaceOf turns into places. Other
        // modes don't fill it.
        deaths.push_back(static_cast<int>(IndexIn(*room, dead)));
    }
}

// Battle Royale: the last one standing is first, the first to die last.
// Deathmatch: by score, a tie to whoever spawned first.
int CombatantTally::PlaceOf(const Room& room, size_t index) const
{
    // The rank comes from the room here, so deaths is not consulted.
    if (const auto* deathmatch = dynamic_cast<const Match::DeathmatchRoom*>(&room)) {
        return deathmatch->RankOf(*room.Players()[index].Get());
    }
    const int count = static_cast<int>(room.Players().size());
    for (size_t k = 0; k < deaths.size(); ++k) {
        if (deaths[k] == static_cast<int>(index)) {
            // With ten players the first to die gets 10 - 0 = 10 and the ninth gets 10 - 8 = 2. If
            // a position were listed twice, its earliest death would count.
            return count - static_cast<int>(k);
        }
    }
    // Whoever has no recorded death is first, so several survivors at the time of the result share
    // place 1.
    return 1;
}

CombatantTally::Row CombatantTally::RowOf(const Room& room, size_t index) const
{
    // The entry must not be null; OnResult checks that before it asks for a row.
    const Character& character = *room.Players()[index].Get();
    Row row;
    row.Character = std::string(Engine::EnumToString(character.Name));
    row.Weapon = index < weapons.size() ? weapons[index] : std::string();
    row.IsPlayer = character.IsPlayer;
    // The cast gives null for a character without a Bot brain; its difficulty then reads "Player"
    // and its stuck time is 0.
    const auto* brain = dynamic_cast<const Bot*>(character.Bot.Get());
    row.Difficulty = brain != nullptr ? std::string(Engine::EnumToString(brain->StartingDifficulty())) : "Player";
    row.Place = PlaceOf(room, index);
    row.Won = room.MatchStarted() && room.Winner() == &character;
    if (const Characters::PlayerInfo* info = character.PlayerInfo.Get()) {
        row.Kills = info->Kills;
        row.Deaths = info->Deaths;
    }
    // The list reaches only as far as the highest position that dealt damage, so those beyond it
    // have dealt none.
    row.Damage = index < damage.size() ? damage[index] : 0;
    const BotController* controller = brain != nullptr ? brain->Controller() : nullptr;
    row.StuckSeconds = controller != nullptr ? controller->Stuck().StuckSeconds() : 0.0f;
    // Comes after the kills are filled in, because the reward is worked out from row.Kills.
    FillReward(room, index, row);
    return row;
}

// The reward rule the player is paid by, fed with this combatant's kills,
// level and seconds alive (the player's own character counts its own).
void CombatantTally::FillReward(const Room& room, size_t index, Row& row) const
{
    const Character& character = *room.Players()[index].Get();
    Profile::PlayerMatchResult result;
    result.MatchStarted = room.MatchStarted();
    result.Kills = row.Kills;
    // Without a Score component the level keeps the default of PlayerMatchResult.
    if (const auto* score = character.GetComponent<Match::Score>()) {
        result.Level = score->CurrentLvl();
    }
    result.Lifetime =
        character.IsPlayer ? character.Lifetime : (index < secondsAlive.size() ? secondsAlive[index] : 0.0f);
    const Profile::RewardAmount amount = Profile::MatchReward::For(result);
    row.Coins = amount.Coins;
    row.Exp = amount.Exp;
}

void CombatantTally::OnResult(const Match::MatchResult& /*result*/)
{
    const Room* room = Room::Current();
    if (reported || room == nullptr) {
        return;
    }
    // Set before the rows are raised, so a result that arrives while listeners run cannot start a
    // second tally.
    reported = true;
    rows.clear();
    for (size_t i = 0; i < room->Players().size(); ++i) {
        // Empty entries are skipped, so a row's position in the tally can differ from the player's
        // position in the room.
        if (room->Players()[i].Get() != nullptr) {
            rows.push_back(RowOf(*room, i));
        }
    }
    OnTally.Raise(rows);
}

} // namespace Development::Bots
