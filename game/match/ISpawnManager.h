#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/shell/Vocabulary.h"

#include <vector>

namespace Engine {
class SceneObject;
struct TypeInfo;
} // namespace Engine

namespace Development::Characters {
class Character;
}

namespace Development::Match {

// Puts new characters into the match at spawn points.
class ISpawnManager {
public:
    virtual ~ISpawnManager() = default;
    // The player's character, made from `original` (a template).
    virtual Characters::Character* SpawnCharacter(const Characters::Character& original) = 0;
    // A bot with a brain of `botType` (a kind of Bots::Bot) at `difficulty`.
    virtual Characters::Character* SpawnBotCharacter(const Characters::Character& original,
                                                     const Engine::TypeInfo* botType, BotDifficulty difficulty) = 0;
    virtual const std::vector<Engine::Ref<Engine::SceneObject>>& GetSpawnPoints() const = 0;
    virtual Engine::Vector3 GetFreeSpawnPoint() = 0;
};

} // namespace Development::Match
