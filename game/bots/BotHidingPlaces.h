#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Runtime;
class Scene;
class SceneObject;
} // namespace Engine

namespace Development::Bots {

// The arena's hiding places as hiding bots look for them: every hiding zone
// (the objects tagged "HideZone", one per bush cell), in scene order, each
// with the area it belongs to: the hiding zones joined by neighbours at most
// AreaRadius apart, as the game groups bushes. Kept per runtime and gathered
// again after each scene load.
class BotHidingPlaces {
public:
    static constexpr float AreaRadius = 1.5f;

    struct Place {
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Vector3 Position;
        int Area = 0;
    };

    static BotHidingPlaces& Of(Engine::Runtime& runtime);

    BotHidingPlaces() = default;
    ~BotHidingPlaces();
    BotHidingPlaces(const BotHidingPlaces&) = delete;
    BotHidingPlaces& operator=(const BotHidingPlaces&) = delete;

    const std::vector<Place>& Places();

private:
    void Gather();
    void GroupAreas();

    Engine::Runtime* runtime = nullptr;
    Engine::ListenerToken sceneBuilt;
    std::vector<Place> places;
    bool gathered = false;
};

} // namespace Development::Bots
