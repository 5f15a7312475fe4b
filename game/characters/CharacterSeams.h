#pragma once

namespace Engine {
class Runtime;
class SceneObject;
} // namespace Engine

namespace Development::Characters {

class Character;

// Steps of a character's set-up that belong to the systems built on it:
// movement and camera, the shooting control, bots and abilities. Each hook does
// nothing until its system installs a function into the runtime at start-up
// (GameSetup does it), so each runtime has its own.
struct CharacterSeams {
    // Bot role, after the navigation agent: PlayerController gets a
    // MockInputController (which also installs the bot's shooting control and
    // aim rotation).
    void (*GiveBotInput)(Character& character) = nullptr;
    // Bot role, after the brain is added: a BotPerkSelectionLogic.
    void (*AddBotPerkSelection)(Character& character) = nullptr;
    // Player role, once the control canvas exists: its JoystickInputController
    // becomes PlayerController's input and its IShootController goes to
    // ShootController.SetShootController.
    void (*ConnectControls)(Character& character, Engine::SceneObject& canvas) = nullptr;
    // Camera: the rig's child "Camera" becomes PlayerController's camera and
    // the rig's CameraFollow targets the character.
    void (*FollowWithCamera)(Character& character, Engine::SceneObject& rig) = nullptr;
    // First frame: an ImpactReceiver.
    void (*AddImpactReceiver)(Character& character) = nullptr;
    // First frame, player only: a CharacterActivePerk.
    void (*AddActivePerk)(Character& character) = nullptr;

    // The hooks in force in the runtime (all empty until installed).
    static CharacterSeams& Of(Engine::Runtime& runtime);
};

} // namespace Development::Characters
