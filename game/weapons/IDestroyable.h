#pragma once

namespace Development::Weapons {

// A prop with health, tagged "DestroyableObject": a projectile that hits it
// deals twice its weapon's damage. The environment's DestroyableObject
// implements it.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void ApplyDamage(int damage) = 0;
};

} // namespace Development::Weapons
