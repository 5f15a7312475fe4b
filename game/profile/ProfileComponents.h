#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Profile {

// Registers the profile's component types for the data files.
void RegisterProfileComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Profile
