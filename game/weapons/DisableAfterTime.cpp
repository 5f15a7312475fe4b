/*
 * Sets a new deadline at each enable and switches the object off on the first frame that reaches
 * it.
 */
#include "game/weapons/DisableAfterTime.h"

#include "engine/core/Time.h"

namespace Development::Weapons {

void DisableAfterTime::OnEnabled()
{
    due = static_cast<double>(Engine::Time::SinceStart()) + Time;
}

void DisableAfterTime::OnFrame()
{
    if (Engine::Time::SinceStart() >= due) {
        GetSceneObject()->SetActive(false);
    }
}

} // namespace Development::Weapons
