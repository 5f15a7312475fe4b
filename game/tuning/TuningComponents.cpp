/*
 * Lists by hand the repository types that hold the game's tuned values and hands them to a
 * component registry, followed by the remote configuration fetcher. RegisterTuningComponents is
 * the only entry point and runs four local helpers, one for each group of game areas. The helpers
 * share nothing but the registry passed to them. Each call names a type and passes no instance,
 * and nothing here discovers classes, so a new repository needs a line of its own.
 */
#include "game/tuning/TuningComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/abilities/repositories/AbilityCooldownRepository.h"
#include "game/abilities/repositories/AbilityRadiusRepository.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/abilities/repositories/AbilityScaleRepository.h"
#include "game/abilities/repositories/AbilityTimeRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/bots/repositories/BotDifficultyRepository.h"
#include "game/bots/repositories/BotParamsRepository.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/match/repositories/RoomRepository.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/perks/repositories/PerkAvailableRepository.h"
#include "game/perks/repositories/PerkValueRepository.h"
#include "game/services/repositories/AdRepository.h"
#include "game/tuning/CharacterFireImmunityRepository.h"
#include "game/tuning/CharacterHardCostRepository.h"
#include "game/tuning/CharacterMovementSpeedRepository.h"
#include "game/tuning/CharacterOpenLevelRepository.h"
#include "game/tuning/CharacterPoisonImmunityRepository.h"
#include "game/tuning/CharacterSoftCostRepository.h"
#include "game/tuning/ProjectileScaleRepository.h"
#include "game/tuning/RemoteConfigFetcher.h"
#include "game/tuning/RemoteSettingsRepository.h"
#include "game/tuning/WeaponBulletsInHolderRepository.h"
#include "game/tuning/WeaponCriticalChanceRepository.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponFireRateRepository.h"
#include "game/tuning/WeaponHardCostRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/tuning/WeaponProjectileSpeedRepository.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/tuning/WeaponReloadTimeRepository.h"
#include "game/tuning/WeaponSoftCostRepository.h"
#include "game/weapons/repositories/ExplosionRepository.h"
#include "game/weapons/repositories/PeriodicDamageRepository.h"

namespace Development::Tuning {

namespace {

// The using directive stays inside the function, so the short class names of one group cannot
// clash with those of another. Lookup starts in Development::Tuning and finds Weapons in the
// enclosing Development namespace.
void RegisterWeaponRepositories(Engine::ComponentRegistry& registry)
{
    using namespace Weapons::Repositories;
    // This and the next nine types derive from WeaponStatisticRepository, with one value for each
    // of the fourteen weapons; the last three of the group cover projectile scale, explosions and
    // periodic damage.
    registry.Register<WeaponDamageRepository>();
    registry.Register<WeaponBulletsInHolderRepository>();
    registry.Register<WeaponFireRateRepository>();
    registry.Register<WeaponCriticalChanceRepository>();
    // After a settings refresh this type also raises OnWeaponOpenLevelGet, which the other weapon
    // statistics do not.
    registry.Register<WeaponOpenLevelRepository>();
    registry.Register<WeaponHardCostRepository>();
    registry.Register<WeaponSoftCostRepository>();
    registry.Register<WeaponProjectileSpeedRepository>();
    registry.Register<WeaponRangeRepository>();
    registry.Register<WeaponReloadTimeRepository>();
    registry.Register<ProjectileScaleRepository>();
    registry.Register<ExplosionRepository>();
    registry.Register<PeriodicDamageRepository>();
}

// Character values follow the same pattern as the weapon ones, with a class for each statistic
// rather than a class for each character.
void RegisterCharacterRepositories(Engine::ComponentRegistry& registry)
{
    using namespace Characters::Repositories;
    registry.Register<CharacterFireImmunityRepository>();
    registry.Register<CharacterPoisonImmunityRepository>();
    registry.Register<CharacterSoftCostRepository>();
    registry.Register<CharacterHardCostRepository>();
    registry.Register<CharacterOpenLevelRepository>();
    registry.Register<CharacterMovementSpeedRepository>();
}

void RegisterAbilityAndPerkRepositories(Engine::ComponentRegistry& registry)
{
    using namespace Abilities::Repositories;
    registry.Register<AbilityRepository>();
    registry.Register<AbilityCooldownRepository>();
    registry.Register<AbilityRadiusRepository>();
    registry.Register<AbilityScaleRepository>();
    registry.Register<AbilityTimeRepository>();
    // WeaponDamageRepository takes the dynamite's damage from the live instance of this type.
    // Without one, the dynamite deals 0 and a warning is logged.
    registry.Register<AbilityValueRepository>();
    // The directive above opens only the ability namespace, so the two perk types are written with
    // their own.
    registry.Register<Perks::Repositories::PerkAvailableRepository>();
    registry.Register<Perks::Repositories::PerkValueRepository>();
}

// These types come from three different namespaces, so each is qualified in place instead of
// opening them all at once.
void RegisterMatchAndServiceRepositories(Engine::ComponentRegistry& registry)
{
    registry.Register<Match::Repositories::RoomRepository>();
    registry.Register<Match::Repositories::ZoneRepository>();
    registry.Register<Match::Repositories::PickupRepository>();
    registry.Register<Bots::Repositories::BotParamsRepository>();
    registry.Register<Bots::Repositories::BotDifficultyRepository>();
    registry.Register<Services::Repositories::AdRepository>();
    // Sits directly in Services, not in Services::Repositories like the line before.
    registry.Register<Services::RemoteSettingsRepository>();
}

} // namespace

// The fetcher is named without a qualifier because it is found from Development::Tuning itself.
void RegisterTuningComponents(Engine::ComponentRegistry& registry)
{
    RegisterWeaponRepositories(registry);
    RegisterCharacterRepositories(registry);
    RegisterAbilityAndPerkRepositories(registry);
    RegisterMatchAndServiceRepositories(registry);
    registry.Register<RemoteConfigFetcher>();
}

} // namespace Development::Tuning
