/*
 * Makes one scene object for each listed repository type, looking the type up by name in the
 * runtime's registry and attaching a new component of it.
 */
#include "game/weapons/CombatTuning.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

#include <stdexcept>
#include <string>

namespace Development::Weapons {

namespace {

// Each string must match a registered type name exactly; the list order is the order of creation.
constexpr const char* RepositoryTypes[] = {"WeaponDamageRepository",
                                           "WeaponBulletsInHolderRepository",
                                           "WeaponFireRateRepository",
                                           "WeaponCriticalChanceRepository",
                                           "WeaponOpenLevelRepository",
                                           "WeaponProjectileSpeedRepository",
                                           "WeaponRangeRepository",
                                           "WeaponReloadTimeRepository",
                                           "ProjectileScaleRepository",
                                           "ExplosionRepository",
                                           "PeriodicDamageRepository",
                                           "CharacterFireImmunityRepository",
                                           "CharacterPoisonImmunityRepository",
                                           "CharacterMovementSpeedRepository",
                                           "AbilityValueRepository"};

} // namespace

// Nothing here looks for repositories that already exist, so a second call adds a second set.
void CombatTuning::Create(Engine::Runtime& runtime)
{
    for (const char* typeName : RepositoryTypes) {
        const Engine::TypeInfo* type = runtime.Registry().Find(typeName);
        // A missing type stops the run at once. Objects made before it stay: if the third name is
        // unknown, the first two repositories already exist when this throws.
        if (type == nullptr || !type->Create) {
            throw std::logic_error(std::string("the repository type ") + typeName + " is not registered");
        }
        runtime.CreateObject(typeName).AttachComponent(type->Create());
    }
}

} // namespace Development::Weapons
