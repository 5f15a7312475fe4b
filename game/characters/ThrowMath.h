#pragma once

namespace Development::Weapons {
class ProjectileWeapon;
class Projectile;
} // namespace Development::Weapons

namespace Development::Characters::ThrowMath {

// The first pooled projectile of a weapon: it stands for every projectile
// the weapon throws (later ones are its clones).
Weapons::Projectile* FirstProjectile(const Weapons::ProjectileWeapon& weapon);
// |engine gravity's y (when the projectile's body uses it) + its own gravity's y|.
float Gravity(const Weapons::ProjectileWeapon& weapon);

} // namespace Development::Characters::ThrowMath
