#include "game/characters/sandbox/TargetDummy.h"

#include "engine/core/Time.h"
#include "engine/physics/CharacterMotion.h"

namespace Development::Characters {

void TargetDummy::OnFirstFrame()
{
    home = GetTransform().GetPosition();
}

void TargetDummy::OnFrame()
{
    Engine::CharacterMotion* motion = GetComponent<Engine::CharacterMotion>();
    if (Stride <= 0.0f || motion == nullptr) {
        return;
    }
    const float along = Engine::Vector3::Dot(GetTransform().GetPosition() - home, Axis);
    if (along * direction >= Stride) {
        direction = -direction;
    }
    motion->Move(Axis * (direction * Speed * Engine::Time::DeltaTime()));
}

} // namespace Development::Characters
