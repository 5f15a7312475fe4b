/*
 * Moves the rig toward the target's position plus the offset. The first frame snaps straight
 * there; later frames go through SmoothDamp, which carries its speed from one call to the next in
 * the velocity member. Without a target the rig stays where it is.
 */
#include "game/characters/CameraFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Development::Characters {

using Engine::Vector3;

void CameraFollow::SetTarget(Engine::Transform* value)
{
    target = value != nullptr ? &value->GetSceneObject() : nullptr;
}

Engine::Transform* CameraFollow::GetTarget() const
{
    Engine::SceneObject* object = target.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

void CameraFollow::OnFirstFrame()
{
    if (const Engine::Transform* followed = GetTarget()) {
        GetTransform().SetPosition(followed->GetPosition() + offset);
    }
}

void CameraFollow::OnAfterFrame()
{
    const Engine::Transform* followed = GetTarget();
    if (followed == nullptr) {
        return;
    }
    desiredPosition = followed->GetPosition() + offset;
    smoothedPosition =
        SmoothDamp(GetTransform().GetPosition(), desiredPosition, velocity, smoothSpeed, Engine::Time::DeltaTime());
    GetTransform().SetPosition(smoothedPosition);
}

Vector3 CameraFollow::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                                 float deltaTime)
{
    // With no time passed, neither the position nor the carried velocity may change.
    if (deltaTime <= 0.0f) {
        return current;
    }
    // The floor keeps the division below finite for a zero or negative time. At the default 0.2,
    // omega is 10, so a 0.02 second frame gives x = 0.2 and a decay of about 0.82.
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that keeps the step stable at any frame time.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Vector3::Dot(target - current, output - target) > 0.0f) {
        // A positive dot product means the step went past the target, so it ends exactly there and
        // the leftover speed is dropped.
        output = target;
        velocity = Vector3::Zero();
    }
    return output;
}

} // namespace Development::Characters
