#pragma once

#include "engine/math/Vector3.h"
#include "game/match/MatchArenaFormat.h"

#include <optional>
#include <vector>

namespace Engine {
class Runtime;
class SceneObject;
} // namespace Engine

namespace Development::Match {

// The places a match uses in the loaded scene: the spawn points (every object
// tagged "SpawnPoint", so a scene may add its own), the arena's score-gem
// places and its first Battle Royale circle (MatchArena).
class ArenaPlaces {
public:
    // In scene order.
    static std::vector<Engine::SceneObject*> SpawnPoints(const Engine::Runtime& runtime);
    static std::vector<Engine::Vector3> GemPlaces(const Engine::Runtime& runtime);
    // The arena's own first circle, when it marks one.
    static std::optional<ArenaZone> FirstZoneCircle(const Engine::Runtime& runtime);
};

} // namespace Development::Match
