#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Characters {

// The status effects and the environment pieces that act on characters.
void RegisterEffectsComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Characters
