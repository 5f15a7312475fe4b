/*
 * Spins an object while the collider of the projectile above it is enabled, and holds it still
 * otherwise.
 */
#include "game/weapons/ObjectRotation.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/weapons/Projectile.h"

namespace Development::Weapons {

void ObjectRotation::OnCreated()
{
    projectile = GetSceneObject()->GetComponentInParent<Projectile>();
}

void ObjectRotation::OnFrame()
{
    const Projectile* parent = projectile.Get();
    const Engine::Collider* collider = parent != nullptr ? parent->Collider.Get() : nullptr;
    if (collider != nullptr && collider->IsEnabled()) {
        Engine::Transform& transform = GetTransform();
        const float degrees = Speed * Engine::Time::DeltaTime();
        // Multiplying from the left turns it about the world's vertical, however it is tilted.
        // Speed 360 over a 0.02 second frame gives 7.2 degrees.
        transform.SetRotation(Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::Up()) * transform.GetRotation());
    }
}

} // namespace Development::Weapons
