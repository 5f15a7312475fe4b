/*
 * Registers the component types for explosions, damage over time and damage zones with the
 * engine's registry in a single call, and sets up the one listener they need beyond registration.
 */
#include "game/weapons/AreaDamageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/weapons/BlastRing.h"
#include "game/weapons/CollisionExplosion.h"
#include "game/weapons/ExplosionWeapon.h"
#include "game/weapons/PeriodicDamage.h"
#include "game/weapons/PeriodicDamageBody.h"
#include "game/weapons/PeriodicDamageWeapon.h"
#include "game/weapons/PeriodicDamageZone.h"
#include "game/weapons/Puddle.h"

namespace Development::Weapons {

void RegisterAreaDamageComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<CollisionExplosion>();
    registry.Register<ExplosionWeapon>();
    registry.Register<PeriodicDamage>();
    registry.Register<PeriodicDamageBody>();
    registry.Register<PeriodicDamageWeapon>();
    registry.Register<PeriodicDamageZone>();
    // A static call, made once here for the type and not by each zone, so running this function
    // again would repeat it.
    PeriodicDamageZone::ListenForDeaths();
    registry.Register<Puddle>();
    registry.Register<BlastRing>();
}

} // namespace Development::Weapons
