#include "game/characters/sandbox/TargetDummy.h"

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

void TargetDummy::OnFrame()
{
    const float along = Engine::Vector3::Dot(GetTransform().GetPosition() - home, Axis);
    if (Stride > 0.0f && along * direction >= Stride) {
        direction = -direction;
    }
}

Engine::Vector3 TargetDummy::GetMoveDirection()
{
    return Stride > 0.0f ? Axis * direction : Engine::Vector3::Zero();
}

} // namespace Development::Characters
