/*
 * Raises OnControllerInited with the new control from inside its constructor, its members already
 * initialised.
 */
#include "game/characters/MockShootController.h"

#include "game/shell/EventManager.h"

namespace Development::Characters {

MockShootController::MockShootController()
{
    Events::EventManager::OnControllerInited.Raise(this);
}

} // namespace Development::Characters
