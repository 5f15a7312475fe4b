#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Characters {

// Registers movement, camera, shooting control, aim indicator and aim source
// components, and installs their steps of a character's set-up
// (CharacterSeams): a bot's mock input, the player's controls and camera,
// the knock-back receiver.
void RegisterControlComponents(Engine::ComponentRegistry& registry);
void InstallControlSeams();

} // namespace Development::Characters
