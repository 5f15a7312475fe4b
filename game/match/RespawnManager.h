#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {

// Brings characters back in Deathmatch: a dead bot after a random delay, the
// player when the match screen asks. A character reappears at a spawn point
// with nobody alive near it; a finished match respawns nobody.
class RespawnManager : public Engine::ComponentOf<RespawnManager> {
public:
    // Everyone but a bot coming back near the player keeps this far away.
    static constexpr float KeepAwayRadius = 10.0f;
    static constexpr float RetrySeconds = 1.0f;

    float MinBotRespawnSeconds = 3.0f;
    float MaxBotRespawnSeconds = 6.0f;
    // How far from the living player a bot may not reappear.
    float BotRespawnRadius = 15.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("MinBotRespawnSeconds", &RespawnManager::MinBotRespawnSeconds);
        f("MaxBotRespawnSeconds", &RespawnManager::MaxBotRespawnSeconds);
        f("BotRespawnRadius", &RespawnManager::BotRespawnRadius);
    }

    // Waits `delay` seconds (none for 0), then a free point, then respawns.
    Engine::Routine Respawn(Engine::Ref<Characters::Character> character, float delay);
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);
    // The last free point in the points' order; null when every one is taken.
    Engine::SceneObject* GetFreeSpawnPoint(const std::vector<Engine::Ref<Engine::SceneObject>>& points,
                                           const Characters::Character& character) const;
    const std::vector<Engine::Ref<Engine::SceneObject>>& SpawnPoints() const { return spawnPoints; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool IsTaken(const Engine::SceneObject& point, const Characters::Character& character) const;

    std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;
    bool listening = false;
};

} // namespace Development::Match
