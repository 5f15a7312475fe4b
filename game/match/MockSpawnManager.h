#pragma once

#include "game/match/ISpawnManager.h"

#include <string>

namespace Development::Match {

// The spawn manager a room uses in play. It finds the spawn points when it is
// made and hides their markers. A newcomer lands on a point with nobody
// within FreeRadius; when every point is taken the points are shared.
class MockSpawnManager : public ISpawnManager {
public:
    static constexpr float FreeRadius = 5.0f;

    MockSpawnManager();

    Characters::Character* SpawnCharacter(const Characters::Character& original) override;
    Characters::Character* SpawnBotCharacter(const Characters::Character& original, const Engine::TypeInfo* botType,
                                             BotDifficulty difficulty) override;
    const std::vector<Engine::Ref<Engine::SceneObject>>& GetSpawnPoints() const override { return spawnPoints; }
    // A free point's position on the ground; the scene's centre when it has no points at all.
    Engine::Vector3 GetFreeSpawnPoint() override;

private:
    Characters::Character& Create(const Characters::Character& original);
    bool IsOccupied(const Engine::Vector3& point) const;

    std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;
    std::vector<Engine::Vector3> candidates;
    std::string sceneName;
};

} // namespace Development::Match
