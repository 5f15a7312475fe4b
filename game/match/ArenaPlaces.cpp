/*
 * Answers where things go in the active scene: spawn points come from a search by tag, gem places
 * and the first circle from the scene's MatchArena, with an empty result when there is no arena.
 */
#include "game/match/ArenaPlaces.h"

#include "engine/core/Runtime.h"
#include "game/match/MatchArena.h"
#include "game/shell/WeaponNames.h"

namespace Development::Match {

std::vector<Engine::SceneObject*> ArenaPlaces::SpawnPoints(const Engine::Runtime& runtime)
{
    return runtime.FindObjectsWithTag(Tags::SpawnPoint);
}

std::vector<Engine::Vector3> ArenaPlaces::GemPlaces(const Engine::Runtime& runtime)
{
    const std::optional<MatchArena> arena = MatchArena::Of(runtime.GetActiveScene());
    return arena ? arena->GemPlaces() : std::vector<Engine::Vector3>{};
}

std::optional<ArenaZone> ArenaPlaces::FirstZoneCircle(const Engine::Runtime& runtime)
{
    const std::optional<MatchArena> arena = MatchArena::Of(runtime.GetActiveScene());
    std::optional<ArenaZone> zone = arena ? arena->Zone() : std::nullopt;
    // A circle with a radius of 0 or less counts as none, so callers get a usable size or nothing.
    if (zone && zone->Radius <= 0.0f) {
        return std::nullopt;
    }
    return zone;
}

} // namespace Development::Match
