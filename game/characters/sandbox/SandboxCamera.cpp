/*
 * Places the camera on a fixed slant from its target, with no smoothing.
 */
#include "game/characters/sandbox/SandboxCamera.h"

#include "engine/core/SceneObject.h"

namespace Development::Characters {

void SandboxCamera::Follow()
{
    const Engine::SceneObject* target = Target.Get();
    if (target == nullptr) {
        return;
    }
    const Engine::Quaternion look = Engine::Quaternion::Euler({Pitch, 0.0f, 0.0f});
    const Engine::Vector3 focus = target->GetTransform().GetPosition() + Lead + Engine::Vector3{0.0f, 1.0f, 0.0f};
    // Steps back from the focus against the view: 19 m at 64 degrees is about 17.1 up and 8.3
    // south.
    GetTransform().SetPositionAndRotation(focus - look * Engine::Vector3::Forward() * Distance, look);
}

} // namespace Development::Characters
