#pragma once

namespace Engine {
class ComponentRegistry;
class Runtime;
} // namespace Engine

namespace Development::Characters {

// Registers movement, camera, shooting control, aim indicator and aim source
// components.
void RegisterControlComponents(Engine::ComponentRegistry& registry);
// Installs their steps of a character's set-up into the runtime
// (CharacterSeams): a bot's mock input, the player's controls and camera, the
// knock-back receiver.
void InstallControlSeams(Engine::Runtime& runtime);

} // namespace Development::Characters
