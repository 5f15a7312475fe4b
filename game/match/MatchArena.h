#pragma once

#include "engine/arena/ArenaLayout.h"
#include "game/match/MatchArenaFormat.h"

#include <optional>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Development::Match {

class ArenaZoneMarker;

// What a match reads of the arena its scene stands on: the places and bushes
// as the arena file gives them, and the objects built for them (ArenaMarks).
//   if (auto arena = MatchArena::Of(runtime.GetActiveScene())) { arena->SpawnPoints() ... }
// A view: valid while the scene stands.
class MatchArena {
public:
    // None when the scene stands on no arena (the menu).
    static std::optional<MatchArena> Of(const Engine::Scene& scene);

    const Engine::ArenaLayout& Layout() const { return *layout; }
    ArenaMode Mode() const;

    const std::vector<Engine::Vector3>& SpawnPoints() const;
    const std::vector<Engine::Vector3>& GemPlaces() const;
    const std::vector<Engine::Vector3>& AidKitPlaces() const;
    // Bush cells joined side by side: each one cluster of hiding places.
    const std::vector<Engine::ArenaPatch>& Bushes() const;
    int BushCount() const;

    // The objects tagged "SpawnPoint" and "HideZone" (one per bush cell), in grid order.
    std::vector<Engine::SceneObject*> SpawnPointObjects() const;
    std::vector<Engine::SceneObject*> HideZones() const;

    // The first Battle Royale circle and the object marking it; none in Deathmatch.
    std::optional<ArenaZone> Zone() const;
    ArenaZoneMarker* BattleRoyaleMarker() const;

private:
    MatchArena(const Engine::ArenaLayout& layout, Engine::SceneObject& root) : layout(&layout), root(&root) {}
    std::vector<Engine::SceneObject*> ChildrenOf(std::string_view group) const;

    const Engine::ArenaLayout* layout;
    Engine::SceneObject* root;
};

} // namespace Development::Match
