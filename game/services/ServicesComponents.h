#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Services {

// The advertisement timers and the rate-us prompt.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Services
