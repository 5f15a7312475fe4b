/*
 * Gives typed tests their lists of repository classes and the compile-time rules that go with each
 * class. A test suite instantiated over one of the lists gets a class T and reads Rules<T> to know
 * what to expect of it. The primary template holds the usual case, and full specialisations cover
 * the classes that differ. The lists and rules repeat in types what PlainRepositoryKinds() and
 * WeaponStatisticKinds() hold as run-time tables, so a repository added or changed in one place
 * needs the same change in the other.
 */
#pragma once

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

#include <gtest/gtest.h>

namespace Testing {

using namespace Development::Weapons::Repositories;
using namespace Development::Characters::Repositories;
using namespace Development::Abilities::Repositories;
using namespace Development::Perks::Repositories;
using namespace Development::Match::Repositories;
using namespace Development::Bots::Repositories;
using Development::Services::RemoteSettingsRepository;
using Development::Services::Repositories::AdRepository;

using WeaponStatisticTypes =
    ::testing::Types<WeaponDamageRepository, WeaponBulletsInHolderRepository, WeaponFireRateRepository,
                     WeaponCriticalChanceRepository, WeaponOpenLevelRepository, WeaponHardCostRepository,
                     WeaponSoftCostRepository, WeaponProjectileSpeedRepository, WeaponRangeRepository,
                     WeaponReloadTimeRepository>;

// Every repository whose live values are its remote values as they stand
// (AbilityRepository keeps the configured value minus 1).
using PlainRepositoryTypes =
    ::testing::Types<WeaponDamageRepository, WeaponBulletsInHolderRepository, WeaponFireRateRepository,
                     WeaponCriticalChanceRepository, WeaponOpenLevelRepository, WeaponHardCostRepository,
                     WeaponSoftCostRepository, WeaponProjectileSpeedRepository, WeaponRangeRepository,
                     WeaponReloadTimeRepository, ProjectileScaleRepository, ExplosionRepository,
                     PeriodicDamageRepository, CharacterFireImmunityRepository, CharacterPoisonImmunityRepository,
                     CharacterSoftCostRepository, CharacterHardCostRepository, CharacterOpenLevelRepository,
                     CharacterMovementSpeedRepository, PerkAvailableRepository, PerkValueRepository,
                     AbilityCooldownRepository, AbilityRadiusRepository, AbilityScaleRepository, AbilityTimeRepository,
                     AbilityValueRepository, RoomRepository, ZoneRepository, PickupRepository, BotParamsRepository,
                     BotDifficultyRepository, AdRepository, RemoteSettingsRepository>;

// What a repository's duplicate removes and when its defaults are first copied.
template <class T>
struct Rules {
    // False means that a duplicate removes only its own component and leaves the object it sits
    // on. A class without a specialisation gets this value silently, so a new exception has to be
    // added below.
    static constexpr bool RemovesWholeObject = false;
    // False means that the live values read as zero until the first frame copies the defaults in.
    static constexpr bool DefaultsAtCreation = false;
};
// A full specialisation takes nothing over from the primary template, so both constants have to be
// given even where one keeps its usual value.
template <>
struct Rules<RoomRepository> {
    static constexpr bool RemovesWholeObject = true;
    static constexpr bool DefaultsAtCreation = true;
};
// Differs from the usual case in both rules: a duplicate takes its whole object with it, and the
// defaults can be read before the first frame.
template <>
struct Rules<ZoneRepository> {
    static constexpr bool RemovesWholeObject = true;
    static constexpr bool DefaultsAtCreation = true;
};
// The same pair as for rooms and zones, matching its (true, true) entry in the run-time table.
template <>
struct Rules<RemoteSettingsRepository> {
    static constexpr bool RemovesWholeObject = true;
    static constexpr bool DefaultsAtCreation = true;
};
// Only the moment of the defaults differs; a duplicate still leaves its object in place.
template <>
struct Rules<BotDifficultyRepository> {
    static constexpr bool RemovesWholeObject = false;
    static constexpr bool DefaultsAtCreation = true;
};
// The two rules are independent: defaults at creation do not imply that a duplicate removes its
// whole object.
template <>
struct Rules<AdRepository> {
    static constexpr bool RemovesWholeObject = false;
    static constexpr bool DefaultsAtCreation = true;
};

} // namespace Testing
