#pragma once

#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace Engine {
class Runtime;
class SceneObject;
} // namespace Engine

namespace Development::Match {

// The one place where a match reads what its arena marks: the spawn points
// (objects tagged "SpawnPoint"), the score-gem places and the first
// Battle Royale circle. Everything else in the match asks here, so how the
// arena marks them can change in one spot.
class ArenaPlaces {
public:
    struct Circle {
        Engine::Vector3 Center;
        float Radius = 0.0f;
    };

    // In scene order.
    static std::vector<Engine::SceneObject*> SpawnPoints(const Engine::Runtime& runtime);
    static std::vector<Engine::Vector3> GemPlaces(const Engine::Runtime& runtime);
    // The arena's own first circle, when it marks one.
    static std::optional<Circle> FirstZoneCircle(const Engine::Runtime& runtime);
};

} // namespace Development::Match
