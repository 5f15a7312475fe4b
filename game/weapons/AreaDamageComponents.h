#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Weapons {

// Explosions, damage over time and damage zones.
void RegisterAreaDamageComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Weapons
