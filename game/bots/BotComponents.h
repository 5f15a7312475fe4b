#pragma once

namespace Engine {
class ComponentRegistry;
class Runtime;
} // namespace Engine

namespace Development::Bots {

// Registers the bot components for the data files.
void RegisterBotComponents(Engine::ComponentRegistry& registry);
// The bots' steps of a character's set-up, into the runtime's seams.
void InstallBotSeams(Engine::Runtime& runtime);

} // namespace Development::Bots
