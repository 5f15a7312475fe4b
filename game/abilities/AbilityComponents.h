/*
 * Declares the single call that registers the active ability components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Abilities {

void RegisterAbilityComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Abilities
