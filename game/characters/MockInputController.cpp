/*
 * Equips a bot on construction: its ShootController gets a share of the shooting control, and its
 * PlayerController gets a newly added aim component.
 */
#include "game/characters/MockInputController.h"

#include "game/characters/Character.h"
#include "game/characters/MockShootController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"
#include "game/characters/ShootController.h"

namespace Development::Characters {

MockInputController::MockInputController(Character& bot) : shootControl(std::make_shared<MockShootController>())
{
    Engine::SceneObject& object = *bot.GetSceneObject();
    if (ShootController* shooting = object.GetComponent<ShootController>()) {
        shooting->SetShootController(InterfaceRef<IShootController>::Owning(shootControl));
    }
    auto& aim = object.AddComponent<RotationControllers::LookAtEnemyRotation>();
    if (PlayerController* mover = object.GetComponent<PlayerController>()) {
        // The bot's object holds the aim component, so it is handed over as a weak reference,
        // unlike the shooting control, which its holders keep alive.
        mover->AddRotationController(PlayerController::AimSource::OfComponent(&aim));
    }
}

} // namespace Development::Characters
