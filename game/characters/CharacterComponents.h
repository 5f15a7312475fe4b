#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Characters {

// The character components under their class names.
void RegisterCharacterComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Characters
