#include "game/match/ArenaPlaces.h"

#include "engine/arena/ArenaZoneMarker.h"
#include "engine/core/Runtime.h"
#include "game/shell/WeaponNames.h"

namespace Development::Match {

namespace {

// The arena builds each kind of place as the children of one holder object.
std::vector<Engine::Vector3> ChildPositions(const Engine::Runtime& runtime, std::string_view holderName)
{
    std::vector<Engine::Vector3> places;
    if (const Engine::SceneObject* holder = runtime.Find(holderName)) {
        for (const Engine::Transform* child : holder->GetTransform().GetChildren()) {
            places.push_back(child->GetPosition());
        }
    }
    return places;
}

} // namespace

std::vector<Engine::SceneObject*> ArenaPlaces::SpawnPoints(const Engine::Runtime& runtime)
{
    return runtime.FindObjectsWithTag(Tags::SpawnPoint);
}

std::vector<Engine::Vector3> ArenaPlaces::GemPlaces(const Engine::Runtime& runtime)
{
    return ChildPositions(runtime, "GemPlaces");
}

std::optional<ArenaPlaces::Circle> ArenaPlaces::FirstZoneCircle(const Engine::Runtime& runtime)
{
    const auto* marker = runtime.FindObjectOfType<Engine::ArenaZoneMarker>();
    if (marker == nullptr || marker->Radius <= 0.0f) {
        return std::nullopt;
    }
    Engine::Vector3 center = marker->GetTransform().GetPosition();
    center.y = 0.0f;
    return Circle{center, marker->Radius};
}

} // namespace Development::Match
