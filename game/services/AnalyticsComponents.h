/*
 * Declares the analytics registration with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Services {

void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Services
