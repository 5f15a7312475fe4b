#include "game/weapons/DisableAfterTime.h"

namespace Development::Weapons {

void DisableAfterTime::OnEnabled()
{
    StartRoutine(DisableLater());
}

Engine::Routine DisableAfterTime::DisableLater()
{
    co_await Engine::WaitSeconds{Time};
    GetSceneObject()->SetActive(false);
}

} // namespace Development::Weapons
