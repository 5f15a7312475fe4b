/*
 * Supplies the control side of a character's set-up. RegisterControlComponents makes the component
 * types known to the registry, and InstallControlSeams puts the local functions into the runtime's
 * CharacterSeams, through which character set-up reaches them without depending on these classes.
 * Each function looks up the components it needs on the character, and the first three do nothing
 * for a controller that is missing.
 */
#include "game/characters/ControlComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/AimLine.h"
#include "game/characters/AimToZone.h"
#include "game/characters/AnotherAimLine.h"
#include "game/characters/ButtonShootController.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterAnimationController.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/CharacterSeams.h"
#include "game/characters/ImpactReceiver.h"
#include "game/characters/JoystickInputController.h"
#include "game/characters/MockInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"
#include "game/characters/RotationControllers/TargetRotation.h"
#include "game/characters/RotationControllers/TurnOnEnemyRotation.h"
#include "game/characters/ShootController.h"
#include "game/characters/SwipeShootController.h"
#include "game/characters/WeaponRangeVisualization.h"
#include "game/ui/PointerHoldHandler.h"

#include <memory>

namespace Development::Characters {

namespace {

void GiveBotInput(Character& character)
{
    // The mock input is no component, so no scene object keeps it alive; the shared pointer inside
    // the interface reference does.
    if (PlayerController* mover = character.GetComponent<PlayerController>()) {
        mover->SetPlayerController(
            InterfaceRef<IInputController>::Owning(std::make_shared<MockInputController>(character)));
    }
}

void ConnectControls(Character& character, Engine::SceneObject& canvas)
{
    if (PlayerController* mover = character.GetComponent<PlayerController>()) {
        // The joystick belongs to the canvas, so this reference wraps a component instead of
        // owning it as the bot's input is owned.
        mover->SetPlayerController(
            InterfaceRef<IInputController>::OfComponent(canvas.GetComponentInChildren<JoystickInputController>(true)));
    }
    if (ShootController* shooting = character.GetComponent<ShootController>()) {
        // Searched by interface, so the canvas decides which kind of shooting control the player
        // gets.
        shooting->SetShootController(
            InterfaceRef<IShootController>::OfComponent(canvas.GetComponentInChildren<IShootController>(true)));
    }
}

void FollowWithCamera(Character& character, Engine::SceneObject& rig)
{
    const Engine::Transform* lens = rig.GetTransform().Find("Camera");
    // A rig without a "Camera" child, or with one that has no Camera component, gives null, and
    // that null is still passed to the mover below, replacing whatever camera it had.
    Engine::Camera* camera = lens != nullptr ? lens->GetSceneObject().GetComponent<Engine::Camera>() : nullptr;
    if (PlayerController* mover = character.GetComponent<PlayerController>()) {
        mover->SetCamera(camera);
    }
    // Independent of the mover: the rig follows the character even when it has no
    // PlayerController.
    if (CameraFollow* follow = rig.GetComponent<CameraFollow>()) {
        follow->SetTarget(&character.GetTransform());
    }
}

void AddImpactReceiver(Character& character)
{
    // CollisionStrike::Strike pushes through this component; a victim without it is still hurt but
    // isn't moved.
    character.GetSceneObject()->AddComponent<ImpactReceiver>();
}

} // namespace

void RegisterControlComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PlayerController>();
    registry.Register<JoystickInputController>();
    registry.Register<CharacterAnimationController>();
    registry.Register<CharacterFx>();
    registry.Register<ImpactReceiver>();
    registry.Register<CameraFollow>();
    registry.Register<ShootController>();
    registry.Register<ButtonShootController>();
    registry.Register<SwipeShootController>();
    registry.Register<AimLine>();
    registry.Register<AnotherAimLine>();
    registry.Register<WeaponRangeVisualization>();
    registry.Register<AimToZone>();
    registry.Register<RotationControllers::TargetRotation>();
    registry.Register<RotationControllers::LookAtEnemyRotation>();
    registry.Register<RotationControllers::TurnOnEnemyRotation>();
    registry.Register<Ui::PointerHoldHandler>();
}

void InstallControlSeams(Engine::Runtime& runtime)
{
    // Must stay a reference: a copy would take the hooks and leave the runtime's own set empty.
    // The hooks for perks are left as they are, since they belong to other systems.
    CharacterSeams& seams = CharacterSeams::Of(runtime);
    seams.GiveBotInput = &GiveBotInput;
    seams.ConnectControls = &ConnectControls;
    seams.FollowWithCamera = &FollowWithCamera;
    seams.AddImpactReceiver = &AddImpactReceiver;
}

} // namespace Development::Characters
