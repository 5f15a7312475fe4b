/*
 * Makes the component types of the weapons known to a registry, with one Register call per type.
 */
#include "game/weapons/WeaponComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/weapons/DisableAfterTime.h"
#include "game/weapons/MultipleConsecutiveShooter.h"
#include "game/weapons/MultipleRowsShooter.h"
#include "game/weapons/MuzzleFlash.h"
#include "game/weapons/ObjectRotation.h"
#include "game/weapons/ProjectileImpact.h"
#include "game/weapons/Rang.h"
#include "game/weapons/SpinningSword.h"
#include "game/weapons/WeaponPreviewsRepository.h"
#include "game/weapons/WeaponSounds.h"

namespace Development::Weapons {

// A new component type needs its include above and its own line here. Shooter has no line because
// its Volleys is pure virtual, so no object of that class itself can be created; the row and
// consecutive firing patterns are registered instead.
void RegisterWeaponComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Weapon>();
    registry.Register<ProjectileWeapon>();
    registry.Register<Rang>();
    registry.Register<Projectile>();
    registry.Register<Boomerang>();
    registry.Register<MultipleRowsShooter>();
    registry.Register<MultipleConsecutiveShooter>();
    registry.Register<WeaponSounds>();
    registry.Register<MuzzleFlash>();
    registry.Register<ObjectRotation>();
    registry.Register<ProjectileImpact>();
    registry.Register<WeaponPreviewsRepository>();
    registry.Register<SpinningSword>();
    registry.Register<DisableAfterTime>();
}

} // namespace Development::Weapons
