/*
 * Shared behaviour of active perks: tuned cooldowns and durations, and the selection of a perk for
 * the room's player. Apply finds the player, hands the perk to the player's CharacterActivePerk
 * and then reports the choice to analytics.
 */
#include "game/abilities/ActivePerk.h"

#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/repositories/AbilityCooldownRepository.h"
#include "game/abilities/repositories/AbilityTimeRepository.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/services/AnalyticsManager.h"

#include <stdexcept>

namespace Development::Abilities {

void ActivePerk::StopPerkProcess(Characters::Character&) {}

Engine::Routine ActivePerk::WhilePerkActive(Characters::Character&)
{
    // The co_return makes this empty body a coroutine, one that ends without yielding.
    co_return;
}

float ActivePerk::GetCooldown() const
{
    const auto* cooldowns = Repositories::AbilityCooldownRepository::Instance();
    const std::optional<AbilityName> tuned = TunedAs();
    // The tuned value needs both a live repository and an ability name from TunedAs; if either is
    // missing, the perk's own `cooldown` applies. GetDuration follows the same rule.
    return cooldowns != nullptr && tuned ? cooldowns->GetCooldown(*tuned) : cooldown;
}

float ContinuousActivePerk::GetDuration() const
{
    const auto* times = Repositories::AbilityTimeRepository::Instance();
    const std::optional<AbilityName> tuned = TunedAs();
    return times != nullptr && tuned ? times->GetTime(*tuned) : Duration;
}

Characters::Character& ActivePerk::RoomPlayer()
{
    const Match::Room* room = Match::Room::Current();
    Characters::Character* player = room != nullptr ? room->GetPlayer() : nullptr;
    if (player == nullptr) {
        throw std::runtime_error("Player character not found");
    }
    return *player;
}

void ActivePerk::Apply()
{
    Characters::Character& player = RoomPlayer();
    auto* holder = player.GetComponent<CharacterActivePerk>();
    // The same message as in RoomPlayer, here for a player that exists but has no
    // CharacterActivePerk.
    if (holder == nullptr) {
        throw std::runtime_error("Player character not found");
    }
    characterActivePerk = holder;
    holder->ApplyActivePerk(*this);
    SendSelectedPerkEvent(*this, Match::Room::Current(), &player);
}

void ActivePerk::SendSelectedPerkEvent(const ActivePerk& perk, Match::Room* room, Characters::Character* character)
{
    // Apply never gets here with a null, since RoomPlayer has thrown by then; the check serves
    // other callers.
    if (room == nullptr || character == nullptr) {
        return;
    }
    const auto* score = character->GetComponent<Match::Score>();
    // A character without a Score is reported as level 1.
    Services::AnalyticsManager::SendActivePerkSelect(perk.GetName(), room, score != nullptr ? score->CurrentLvl() : 1);
}

} // namespace Development::Abilities
