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

void RegisterWeaponComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Weapon>("Weapon");
    registry.Register<ProjectileWeapon>("ProjectileWeapon");
    registry.Register<Rang>("Rang");
    registry.Register<Projectile>("Projectile");
    registry.Register<Boomerang>("Boomerang");
    registry.Register<MultipleRowsShooter>("MultipleRowsShooter");
    registry.Register<MultipleConsecutiveShooter>("MultipleConsecutiveShooter");
    registry.Register<WeaponSounds>("WeaponSounds");
    registry.Register<MuzzleFlash>("MuzzleFlash");
    registry.Register<ObjectRotation>("ObjectRotation");
    registry.Register<ProjectileImpact>("ProjectileImpact");
    registry.Register<WeaponPreviewsRepository>("WeaponPreviewsRepository");
    registry.Register<SpinningSword>("SpinningSword");
    registry.Register<DisableAfterTime>("DisableAfterTime");
}

} // namespace Development::Weapons
