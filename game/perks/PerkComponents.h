/*
 * Declares the call that registers the passive perk component types.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Abilities::PassivePerks {

void RegisterPassivePerks(Engine::ComponentRegistry& registry);

} // namespace Development::Abilities::PassivePerks
