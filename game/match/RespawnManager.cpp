/*
 * Brings dead bots back after a random delay, except in battle royale. Each death starts its own
 * routine, which waits, looks for a free spawn point, tries again while there is none, and gives
 * up once the match is over or the character is gone. The points are gathered on the first frame,
 * before the manager begins to listen for deaths.
 */
#include "game/match/RespawnManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/IOverheadDisplay.h"
#include "game/match/ArenaPlaces.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"

namespace Development::Match {

using Characters::Character;
using Events::EventManager;

namespace {

// The game manager's choice comes first, then the room's own mode; with neither, Any lets bots
// respawn.
Development::RoomMode SelectedMode()
{
    if (const GameManager* game = GameManager::Instance()) {
        return game->SelectedRoomMode;
    }
    const Room* room = Room::Current();
    return room != nullptr ? room->GetRoomMode() : Development::RoomMode::Any;
}

// Without a room the match does not count as over.
bool MatchIsOver()
{
    const Room* room = Room::Current();
    return room != nullptr && room->IsMatchFinished();
}

} // namespace

void RespawnManager::OnFirstFrame()
{
    for (Engine::SceneObject* point : ArenaPlaces::SpawnPoints(Engine::Runtime::Current())) {
        spawnPoints.emplace_back(point);
    }
    EventManager::OnCharacterDead.Add(this, &RespawnManager::OnCharacterDead);
    listening = true;
}

void RespawnManager::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &RespawnManager::OnCharacterDead);
        listening = false;
    }
}

void RespawnManager::OnCharacterDead(Character* character, Characters::IDamageable* /*source*/)
{
    // The player's character playing itself (self-play) comes back as a bot does.
    const bool asBot = character != nullptr && (!character->IsPlayer || character->Bot);
    if (!asBot || SelectedMode() == Development::RoomMode::BattleRoyale) {
        return;
    }
    const float delay = Engine::Random::Shared().Range(MinBotRespawnSeconds, MaxBotRespawnSeconds);
    StartRoutine(Respawn(character, delay));
}

// Holds a Ref instead of a plain pointer, because the character may be destroyed during any of the
// waits.
Engine::Routine RespawnManager::Respawn(Engine::Ref<Character> character, float delay)
{
    if (delay > 0.0f) {
        co_await Engine::WaitSeconds{delay};
    }
    Engine::SceneObject* point = nullptr;
    // The order of the tests matters: the character is checked before it is dereferenced, and the
    // search runs only while the match is on. Every retry looks at the points afresh, since the
    // others keep moving.
    while (!MatchIsOver() && character && (point = GetFreeSpawnPoint(spawnPoints, *character)) == nullptr) {
        co_await Engine::WaitSeconds{RetrySeconds};
    }
    Character* coming = character.Get();
    // The loop can end for any of three reasons, so each is tested before the character is
    // touched.
    if (MatchIsOver() || coming == nullptr || point == nullptr) {
        co_return;
    }
    coming->Respawn(point->GetTransform().GetPosition());
    if (Characters::IOverheadDisplay* display = coming->CanvasAboveCharacter.Get()) {
        display->SetShown(true);
    }
}

Engine::SceneObject* RespawnManager::GetFreeSpawnPoint(const std::vector<Engine::Ref<Engine::SceneObject>>& points,
                                                       const Character& character) const
{
    Engine::SceneObject* free = nullptr;
    for (const auto& entry : points) {
        if (Engine::SceneObject* point = entry.Get(); point != nullptr && !IsTaken(*point, character)) {
            // Later points overwrite earlier ones, so the last free point in the list wins, not
            // the first.
            free = point;
        }
    }
    return free;
}

// A point is taken when a living character stands within the radius, the limit included. The dead
// do not block it, so the one coming back is not held up by its own body.
bool RespawnManager::IsTaken(const Engine::SceneObject& point, const Character& character) const
{
    const Room* room = Room::Current();
    if (room == nullptr) {
        return false;
    }
    const Engine::Vector3 at = point.GetTransform().GetPosition();
    for (const auto& entry : room->Players()) {
        const Character* standing = entry.Get();
        if (standing == nullptr || standing->IsDead) {
            continue;
        }
        // A bot measures its distance from the player with a radius of its own; every other
        // pairing uses KeepAwayRadius, including the player's character in self-play.
        const bool nearPlayer = !character.IsPlayer && standing->IsPlayer;
        const float radius = nearPlayer ? BotRespawnRadius : KeepAwayRadius;
        if (Engine::Vector3::Distance(standing->GetTransform().GetPosition(), at) <= radius) {
            return true;
        }
    }
    return false;
}

} // namespace Development::Match
