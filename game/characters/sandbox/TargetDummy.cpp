#include "game/characters/sandbox/TargetDummy.h"

#include "engine/core/Time.h"
#include "game/characters/PlayerController.h"

namespace Development::Characters {

void TargetDummy::OnFirstFrame()
{
    home = GetTransform().GetPosition();
    if (PlayerController* mover = GetComponent<PlayerController>()) {
        mover->SetSpeed(Speed);
        mover->SetPlayerController(InterfaceRef<IInputController>::OfComponent(this));
    }
}

// It turns back at the end of its stride, or sooner when a wall or a rock
// has held it in place for a moment.
void TargetDummy::OnFrame()
{
    if (Stride <= 0.0f) {
        return;
    }
    const float along = Engine::Vector3::Dot(GetTransform().GetPosition() - home, Axis);
    const float progress = (along - lastAlong) * direction;
    lastAlong = along;
    blockedFor = progress < Speed * Engine::Time::DeltaTime() * 0.1f ? blockedFor + Engine::Time::DeltaTime() : 0.0f;
    if (along * direction >= Stride || blockedFor >= BlockedTurnTime) {
        direction = -direction;
        blockedFor = 0.0f;
    }
}

Engine::Vector3 TargetDummy::GetMoveDirection()
{
    return Stride > 0.0f ? Axis * direction : Engine::Vector3::Zero();
}

} // namespace Development::Characters
