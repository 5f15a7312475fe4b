/*
 * Adds a turn scaled by frame time, so 180 degrees per second gives 3.6 in 0.02 seconds.
 */
#include "game/characters/Spinner.h"

#include "engine/core/Time.h"

namespace Development::Environment {

void Spinner::OnFrame()
{
    GetTransform().SetLocalRotation(
        Engine::Quaternion::AngleAxis(DegreesPerSecond * Engine::Time::DeltaTime(), Engine::Vector3::Up()) *
        GetTransform().GetLocalRotation());
}

} // namespace Development::Environment
