/*
 * Gives a match read access to its arena from two sources. Places, bushes, mode and zone come from
 * the parsed layout, while spawn objects, hide zones and the zone marker are looked up by name
 * under the arena's root object. Both are held as plain pointers, so nothing here keeps the arena
 * alive.
 */
#include "game/match/MatchArena.h"

#include "engine/arena/ArenaMap.h"
#include "engine/core/SceneObject.h"
#include "game/match/ArenaZoneMarker.h"

namespace Development::Match {

std::optional<MatchArena> MatchArena::Of(const Engine::Scene& scene)
{
    Engine::ArenaMap* map = Engine::ArenaMap::Of(scene);
    if (map == nullptr) {
        return std::nullopt;
    }
    return MatchArena(*map->GetLayout(), *map->GetSceneObject());
}

ArenaMode MatchArena::Mode() const
{
    return MatchArenaFormat::ModeOf(*layout);
}

const std::vector<Engine::Vector3>& MatchArena::SpawnPoints() const
{
    return layout->PlacesOf(MatchArenaFormat::SpawnPoint);
}

const std::vector<Engine::Vector3>& MatchArena::GemPlaces() const
{
    return layout->PlacesOf(MatchArenaFormat::GemPlace);
}

const std::vector<Engine::Vector3>& MatchArena::AidKitPlaces() const
{
    return layout->PlacesOf(MatchArenaFormat::AidKitPlace);
}

const std::vector<Engine::ArenaPatch>& MatchArena::Bushes() const
{
    return layout->PatchesOf(MatchArenaFormat::Bush);
}

int MatchArena::BushCount() const
{
    return layout->PatchCellCount(MatchArenaFormat::Bush);
}

// The group names here and in HideZones and BattleRoyaleMarker must match the names of the objects
// under the arena root; a renamed group yields an empty list, not an error.
std::vector<Engine::SceneObject*> MatchArena::SpawnPointObjects() const
{
    return ChildrenOf("SpawnPoints");
}

std::vector<Engine::SceneObject*> MatchArena::HideZones() const
{
    return ChildrenOf("Bushes");
}

std::optional<ArenaZone> MatchArena::Zone() const
{
    return MatchArenaFormat::ZoneOf(*layout);
}

ArenaZoneMarker* MatchArena::BattleRoyaleMarker() const
{
    const Engine::Transform* zone = root->GetTransform().Find("BattleRoyaleZone");
    return zone != nullptr ? zone->GetSceneObject().GetComponent<ArenaZoneMarker>() : nullptr;
}

// Searches the scene again on every call and returns a new vector, so callers that need the list
// often should keep it.
std::vector<Engine::SceneObject*> MatchArena::ChildrenOf(std::string_view group) const
{
    std::vector<Engine::SceneObject*> children;
    if (const Engine::Transform* holder = root->GetTransform().Find(group)) {
        for (Engine::Transform* child : holder->GetChildren()) {
            children.push_back(&child->GetSceneObject());
        }
    }
    return children;
}

} // namespace Development::Match
