#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Weapons {

// The weapon, projectile and shooter components under their class names.
void RegisterWeaponComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Weapons
