#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development {

// Registers every component type the game's data files may name, the
// engine's own included.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

} // namespace Development
