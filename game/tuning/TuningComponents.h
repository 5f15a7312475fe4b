#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Tuning {

// Registers every repository type of the game under its class name, and the
// remote configuration fetcher.
void RegisterTuningComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Tuning
