/*
 * Creates characters for a room by copying an original onto a spawn point chosen at random among
 * the free ones. The constructor collects the points of the active scene, so the manager must be
 * made once that scene is in place. Both spawn methods go through Create, set the bot state and
 * only then announce the newcomer.
 */
#include "game/match/MockSpawnManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/RendererSet.h"
#include "game/match/ArenaPlaces.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"

namespace Development::Match {

using Characters::Character;
using Events::EventManager;

MockSpawnManager::MockSpawnManager()
{
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    sceneName = runtime.GetActiveScene().GetName();
    for (Engine::SceneObject* point : ArenaPlaces::SpawnPoints(runtime)) {
        Characters::RendererSet markers;
        markers.Collect(*point);
        // Only the renderers are switched off; the point objects stay, as their positions are read
        // at every spawn.
        markers.SetEnabled(false);
        spawnPoints.emplace_back(point);
    }
    if (spawnPoints.empty()) {
        Engine::Log::Warning(Engine::Format(
            "Scene \"{}\" has no spawn points (objects tagged \"SpawnPoint\"): characters start at its centre",
            sceneName));
    }
}

Character* MockSpawnManager::SpawnCharacter(const Character& original)
{
    Character& character = Create(original);
    character.SetBotState(false, nullptr, BotDifficulty::Middle);
    // Raised last, so listeners meet a character that already knows whether it is a bot.
    EventManager::OnCharacterSpawned.Raise(&character);
    return &character;
}

Character* MockSpawnManager::SpawnBotCharacter(const Character& original, const Engine::TypeInfo* botType,
                                               BotDifficulty difficulty)
{
    Character& character = Create(original);
    character.SetBotState(true, botType, difficulty);
    EventManager::OnCharacterSpawned.Raise(&character);
    return &character;
}

Character& MockSpawnManager::Create(const Character& original)
{
    Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(*original.GetSceneObject(), GetFreeSpawnPoint(),
                                                                       Engine::Quaternion::Identity());
    // The copy has a Character because the object it was made from carries the original one.
    return *made.GetComponent<Character>();
}

// Tries the free points first, then all that still exist, then the zero vector. The candidate list
// is a member, so its memory is reused from one spawn to the next.
Engine::Vector3 MockSpawnManager::GetFreeSpawnPoint()
{
    candidates.clear();
    for (const auto& point : spawnPoints) {
        if (const Engine::SceneObject* object = point.Get();
            object != nullptr && !IsOccupied(object->GetTransform().GetPosition())) {
            candidates.push_back(object->GetTransform().GetPosition());
        }
    }
    if (candidates.empty()) {
        // Every point is taken: newcomers share them.
        for (const auto& point : spawnPoints) {
            if (const Engine::SceneObject* object = point.Get()) {
                candidates.push_back(object->GetTransform().GetPosition());
            }
        }
    }
    if (candidates.empty()) {
        return Engine::Vector3::Zero();
    }
    // The upper bound is left out of the draw: three candidates give an index of 0, 1 or 2.
    Engine::Vector3 chosen =
        candidates[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    // Flattened only after the choice, so the occupancy test measures from the point's real
    // height.
    chosen.y = 0.0f;
    return chosen;
}

// Dead and hidden characters keep their place too.
bool MockSpawnManager::IsOccupied(const Engine::Vector3& point) const
{
    // Only characters in the current room's list can occupy a point, so without a room every point
    // is free. The limit itself counts as taken: at a distance of 5.0 the point is occupied, at
    // 5.1 it is free.
    const Room* room = Room::Current();
    if (room == nullptr) {
        return false;
    }
    for (const auto& player : room->Players()) {
        if (const Character* character = player.Get();
            character != nullptr &&
            Engine::Vector3::Distance(character->GetTransform().GetPosition(), point) <= FreeRadius) {
            return true;
        }
    }
    return false;
}

} // namespace Development::Match
