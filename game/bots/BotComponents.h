#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Bots {

// Registers the bot components for the data files.
void RegisterBotComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Bots
