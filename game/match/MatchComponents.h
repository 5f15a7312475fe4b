#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Match {

// Registers the match's components (rooms, spawning, zone, pickups, score)
// for the data files.
void RegisterMatchComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Match
