/*
 * Sends a projectile out in level flight and then steers it back to Parent. ControlProjectileRange
 * starts FlyOut, which waits out the flight time and calls Return; from then on IsReturning keeps
 * OnPhysicsStep off the velocity and HomeBack sets it instead. Within CatchDistance,
 * ReturnToParent puts the boomerang back on its holder through SetParent and tells the listeners.
 */
#include "game/weapons/Boomerang.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Development::Weapons {

void Boomerang::OnEnabled()
{
    IsReturning = false;
    returning = {};
}

void Boomerang::OnPhysicsStep()
{
    Engine::Rigidbody* body = Rigidbody.Get();
    // While returning, HomeBack alone sets the velocity; both at once would undo each other.
    if (body == nullptr || body->IsKinematic || IsReturning) {
        return;
    }
    const Engine::Vector3 velocity = body->GetVelocity();
    FaceVelocity(velocity);
    // Constant speed, kept level: the whole speed goes into the horizontal direction.
    const Engine::Vector3 level = Engine::Vector3{velocity.x, 0.0f, velocity.z}.Normalized();
    // A velocity of (3, 4, 0) has speed 5 and becomes (5, 0, 0), plus one step of Gravity.
    const Engine::Vector3 next = level * velocity.Magnitude() + Gravity * Engine::Time::FixedDeltaTime();
    body->SetVelocity(next);
    prevVelocity = next;
}

void Boomerang::ControlProjectileRange(bool, float force, float, float range)
{
    // Takes force as the speed: a range of 12 at force 8 flies out for 1.5 seconds. A force of 0
    // gives infinity or NaN, which becomes 0 and turns the boomerang back at once.
    const float seconds = range / force;
    StartRoutine(FlyOut(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f));
}

Engine::Routine Boomerang::FlyOut(float seconds)
{
    float left = seconds;
    while (left > 0.0f && IsFlying() && GetSceneObject()->IsActiveInHierarchy()) {
        left -= Engine::Time::DeltaTime();
        co_await Engine::WaitFrame{};
    }
    // The loop also ends when the flight stops or the object is hidden; only a flight whose time
    // ran out may turn back.
    if (left <= 0.0f && IsFlying() && GetSceneObject()->IsActiveInHierarchy()) {
        Return();
    }
}

void Boomerang::Return()
{
    // A second call must not start a second homing routine.
    if (IsReturning) {
        return;
    }
    IsReturning = true;
    returning = StartRoutine(HomeBack());
}

Engine::Routine Boomerang::HomeBack()
{
    for (;;) {
        // Looked up again every step, so the boomerang follows a holder that moves.
        const Engine::SceneObject* target = Parent.Get();
        Engine::Rigidbody* body = Rigidbody.Get();
        if (target == nullptr || body == nullptr) {
            co_return;
        }
        const Engine::Vector3 toParent = target->GetTransform().GetPosition() - GetTransform().GetPosition();
        if (toParent.Magnitude() < CatchDistance) {
            // Dropped first because ReturnToParent leads to StopReturning, which would otherwise
            // stop this routine from inside itself.
            returning = {};
            ReturnToParent();
            co_return;
        }
        const Engine::Vector3 velocity = body->GetVelocity();
        FaceVelocity(velocity);
        // Keeps the speed and changes only the direction, height included, unlike the level flight
        // out.
        const Engine::Vector3 next =
            toParent.Normalized() * velocity.Magnitude() + Gravity * Engine::Time::FixedDeltaTime();
        body->SetVelocity(next);
        prevVelocity = next;
        co_await Engine::WaitPhysicsStep{};
    }
}

void Boomerang::StopReturning()
{
    if (!returning.IsNull()) {
        StopRoutine(returning);
        returning = {};
    }
    IsReturning = false;
}

void Boomerang::ReturnToParent()
{
    // Attaches before raising the event, so listeners find the boomerang already back in place.
    SetParent(Parent.Get() != nullptr ? &Parent->GetTransform() : nullptr);
    OnReturnedToParent.Raise(this);
}

void Boomerang::SetParent(Engine::Transform* parent)
{
    Parent = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    SetActive(false);
    // A catch by contact must not leave the homing routine to catch it a second time.
    StopReturning();
    Engine::Transform& transform = GetTransform();
    transform.SetParent(parent, false);
    // Set after attaching, since local values are relative to the new parent.
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    if (Engine::SceneObject* mesh = Mesh.Get()) {
        mesh->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    SetRenderer(true);
    SetParticleSystemsState(false);
    GetSceneObject()->SetActive(true);
}

} // namespace Development::Weapons
