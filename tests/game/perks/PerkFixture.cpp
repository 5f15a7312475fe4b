/*
 * Prepares armed characters for perk tests and reads the state a perk can touch into flat maps of
 * name to number. AllValues joins the character's map, its weapon's and one for each pooled
 * projectile under distinct key prefixes. Differences then compares two such maps, so a test reads
 * one before a perk and one after and looks only at the names that moved. The weapon and the
 * projectiles are found through the weapon in hand, so a character must hold a projectile weapon
 * before AllValues is called.
 */
#include "tests/game/perks/PerkFixture.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/abilities/repositories/AbilityCooldownRepository.h"
#include "game/abilities/repositories/AbilityRadiusRepository.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/abilities/repositories/AbilityScaleRepository.h"
#include "game/abilities/repositories/AbilityTimeRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/perks/PerkManager.h"
#include "game/perks/repositories/PerkAvailableRepository.h"
#include "game/perks/repositories/PerkValueRepository.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/Shooter.h"
#include "game/weapons/SpinningSword.h"

#include <bit>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace Testing {

using Development::Characters::Character;
using Development::Weapons::Projectile;
using Development::Weapons::ProjectileWeapon;

// Tests that need the repositories call this before they spawn a character, because a perk manager
// takes its perks' availability from them when it is made.
void PerkFixture::StartPerkTuning()
{
    namespace Abilities = Development::Abilities::Repositories;
    Engine::SceneObject& tuning = GetRuntime().CreateObject("Perk tuning");
    tuning.AddComponent<Development::Perks::Repositories::PerkAvailableRepository>();
    tuning.AddComponent<Development::Perks::Repositories::PerkValueRepository>();
    tuning.AddComponent<Abilities::AbilityRepository>();
    tuning.AddComponent<Abilities::AbilityCooldownRepository>();
    tuning.AddComponent<Abilities::AbilityRadiusRepository>();
    tuning.AddComponent<Abilities::AbilityScaleRepository>();
    tuning.AddComponent<Abilities::AbilityTimeRepository>();
    tuning.AddComponent<Abilities::AbilityValueRepository>();
    Step();
}

Character& PerkFixture::ArmedPlayer(const WeaponSpec& spec)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Equip(player, spec);
    // Ready runs after Equip so that the weapon is already in hand when the character goes through
    // its first frame.
    Ready({&player});
    return player;
}

Character& PerkFixture::ArmedBot(const WeaponSpec& spec, const Engine::Vector3& at)
{
    Character& bot = SpawnBot(at);
    Equip(bot, spec);
    Ready({&bot});
    return bot;
}

// Throws rather than handing back null, so a character without a manager fails the test with a
// message instead of a crash.
Development::Perks::PerkManager& PerkFixture::Perks(Character& character)
{
    auto* manager = character.GetComponent<Development::Perks::PerkManager>();
    if (manager == nullptr) {
        throw std::logic_error("no PerkManager");
    }
    return *manager;
}

// Looks up the weapon in hand on every call. After SetCurrentWeapon it gives a different weapon,
// so a test that still needs the earlier one must keep its reference.
ProjectileWeapon& PerkFixture::WeaponOf(Character& character)
{
    ProjectileWeapon* weapon = Shooting(character).GetProjectileWeapon();
    if (weapon == nullptr) {
        throw std::logic_error("no projectile weapon in hand");
    }
    return *weapon;
}

// Empty pool entries are skipped, so an index counts the remaining projectiles in pool order and
// not the pool's slots. The pointers don't own anything.
std::vector<Projectile*> PerkFixture::Pooled(ProjectileWeapon& weapon)
{
    std::vector<Projectile*> projectiles;
    for (const auto& entry : weapon.GetPool()->GetPool()) {
        if (Projectile* projectile = entry.Get()) {
            projectiles.push_back(projectile);
        }
    }
    return projectiles;
}

PerkValues PerkFixture::CharacterValues(Character& character)
{
    int swords = 0;
    for (auto* sword : character.GetRuntime().FindObjectsOfType<Development::Weapons::SpinningSword>()) {
        // The comparison adds 0 or 1. Swords of other owners don't count, and neither does one
        // already marked for destruction, even if the search still returns it.
        swords += sword->GetOwner() == character.GetSceneObject() && !sword->GetSceneObject()->IsPendingDestroy();
    }
    // The component count catches a component that a perk leaves behind and that no other value
    // here would show.
    return {{"Character.Health", character.GetHealth()},
            {"Character.MaxHealth", character.GetMaxHealth()},
            {"Character.Speed", Mover(character).GetSpeed()},
            {"Character.MaxSpeed", Mover(character).GetMaxSpeed()},
            {"Character.DamageMultiplier", character.GetDamageMultiplier()},
            {"Character.Shield", character.GetShieldState()},
            {"Character.Swords", swords},
            {"Character.Components",
             static_cast<double>(character.GetSceneObject()->GetComponents<Engine::Component>().size())}};
}

PerkValues PerkFixture::WeaponValues(ProjectileWeapon& weapon)
{
    // The cast also gives null for a null pointer or another shooter type. Weapon.Shots then reads
    // -1, so swapping the shooter type shows up as a difference.
    const auto* shooter = dynamic_cast<const Development::Weapons::Shooter*>(weapon.Shooter.Get());
    return {{"Weapon.BaseDamage", weapon.BaseDamage()},
            {"Weapon.Range", weapon.Range()},
            {"Weapon.ReloadTime", weapon.ReloadTime()},
            {"Weapon.Magazine", weapon.MaxBulletsInHolder},
            {"Weapon.Bullets", weapon.CurrentBulletsInHolder()},
            {"Weapon.CritChance", weapon.CritChance},
            {"Weapon.Force", weapon.ForceSetting()},
            {"Weapon.CurrentForce", weapon.CurrentForce()},
            {"Weapon.ProjectileCount", weapon.GetProjectileCount()},
            {"Weapon.SideShot", weapon.SideShot},
            {"Weapon.BackShot", weapon.BackShot},
            {"Weapon.Shots", shooter != nullptr ? shooter->Shots : -1},
            {"Weapon.ShotBoost", weapon.GetDamageMultiplier()}};
}

// The names carry no prefix, so two projectiles can be compared directly; AllValues adds the
// index.
PerkValues PerkFixture::ProjectileValues(const Projectile& projectile)
{
    const Engine::Collider* collider = projectile.Collider.Get();
    return {
        {"Layer", projectile.GetSceneObject()->GetLayer()},
        {"Ricochet", projectile.Ricochet},
        {"ThroughEnemies", projectile.ThroughEnemies},
        {"Bouncy", collider != nullptr && !collider->Material.empty()},
        {"Size.x", projectile.GetProjectileSize().x},
        {"Size.y", projectile.GetProjectileSize().y},
        {"Size.z", projectile.GetProjectileSize().z},
        {"Components", static_cast<double>(projectile.GetSceneObject()->GetComponents<Engine::Component>().size())}};
}

PerkValues PerkFixture::AllValues(Character& character)
{
    PerkValues all = CharacterValues(character);
    ProjectileWeapon& weapon = WeaponOf(character);
    // merge leaves out keys that are already present, but the prefixes "Character." and "Weapon."
    // keep the two sets apart, so nothing is lost.
    all.merge(WeaponValues(weapon));
    const std::vector<Projectile*> projectiles = Pooled(weapon);
    for (size_t i = 0; i < projectiles.size(); ++i) {
        for (const auto& [name, value] : ProjectileValues(*projectiles[i])) {
            all["Projectile[" + std::to_string(i) + "]." + name] = value;
        }
    }
    return all;
}

// Collecting the names of both maps in a set gives each name once and in sorted order. With {X: 1,
// Y: 2} against {X: 1, Z: 3} the result is Y, Z.
std::vector<std::string> PerkFixture::Differences(const PerkValues& a, const PerkValues& b)
{
    std::set<std::string> names;
    for (const auto& [name, value] : a) {
        names.insert(name);
    }
    for (const auto& [name, value] : b) {
        names.insert(name);
    }
    std::vector<std::string> differing;
    for (const std::string& name : names) {
        const auto left = a.find(name);
        const auto right = b.find(name);
        // The missing-name checks come first because the iterators may only be read when both were
        // found. Comparing bits tells 0.0 from -0.0 and treats a NaN as equal to the same NaN,
        // which == would not.
        if (left == a.end() || right == b.end() ||
            std::bit_cast<uint64_t>(left->second) != std::bit_cast<uint64_t>(right->second)) {
            differing.push_back(name);
        }
    }
    return differing;
}

} // namespace Testing
