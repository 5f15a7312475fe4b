/*
 * Reads the pull on a thrown weapon's projectiles from the first one in its pool.
 */
#include "game/characters/ThrowMath.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>

namespace Development::Characters::ThrowMath {

Weapons::Projectile* FirstProjectile(const Weapons::ProjectileWeapon& weapon)
{
    const auto* pool = weapon.GetPool();
    return pool != nullptr ? pool->First() : nullptr;
}

float Gravity(const Weapons::ProjectileWeapon& weapon)
{
    const Weapons::Projectile* projectile = FirstProjectile(weapon);
    // No pool or no projectile gives zero.
    if (projectile == nullptr) {
        return 0.0f;
    }
    const Engine::Rigidbody* body = projectile->Rigidbody.Get();
    const float engine = body != nullptr && body->UseGravity ? Engine::Physics::GetGravity().y : 0.0f;
    // The signed values are added before the sign is dropped: -10 and -5 give 15, while -10 and 4
    // give 6.
    return std::fabs(engine + projectile->Gravity.y);
}

} // namespace Development::Characters::ThrowMath
