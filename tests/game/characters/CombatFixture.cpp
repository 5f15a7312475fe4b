/*
 * Builds combatants, weapons and walls directly in the runtime, so that a fight can be tested
 * without the game's own templates. A weapon is first assembled as a template with its barrel,
 * projectile, slots and shooter, and the instance made from it is what a test receives. Armed
 * joins the steps in the order they need: character, weapon, first frame, spawn announcement.
 * FireVolley then shoots, and CountFlying reads the weapon's pool to tell how many projectiles are
 * out. A template counter is shared by all tests in the process.
 */
#include "tests/game/characters/CombatFixture.h"

#include "engine/core/LayerNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Boomerang.h"
#include "game/weapons/CombatTuning.h"
#include "game/weapons/MultipleConsecutiveShooter.h"
#include "game/weapons/MultipleRowsShooter.h"
#include "game/weapons/Rang.h"

namespace Testing {

using Development::Characters::Character;
using Development::Weapons::ProjectileWeapon;

namespace {

// Weapons and projectiles draw from the same counter, so their names never repeat: the first
// MakeWeapon creates "Weapon 1" and then "Projectile 2".
int templateCount = 0;

Engine::SceneObject& MakeProjectileTemplate(Engine::Runtime& runtime, const CombatFixture::WeaponSpec& spec)
{
    Engine::SceneObject& projectile = runtime.Templates().Create("Projectile " + std::to_string(++templateCount));
    projectile.SetLayer(Engine::LayerNames::Index("Projectile"));
    projectile.AddComponent<Engine::SphereCollider>().Radius = 0.1f;
    auto& body = projectile.AddComponent<Engine::Rigidbody>();
    // Engine gravity is off because the projectile carries its own Gravity, set from the spec
    // below; with both on it would be pulled twice.
    body.UseGravity = false;
    body.Mass = 0.1f;
    body.CollisionDetection = Engine::CollisionDetectionMode::ContinuousDynamic;
    Development::Weapons::Projectile& flying = spec.Boomerang
                                                   ? projectile.AddComponent<Development::Weapons::Boomerang>()
                                                   : projectile.AddComponent<Development::Weapons::Projectile>();
    flying.Gravity = spec.Gravity;
    return projectile;
}

// The boomerang flag is read here and in MakeProjectileTemplate, so a Rang is always paired with
// Boomerang projectiles. Keep the two choices in step.
ProjectileWeapon& AddWeapon(Engine::SceneObject& object, const CombatFixture::WeaponSpec& spec)
{
    ProjectileWeapon& weapon =
        spec.Boomerang ? object.AddComponent<Development::Weapons::Rang>() : object.AddComponent<ProjectileWeapon>();
    weapon.Name = spec.Name;
    weapon.MaxBulletsInHolder = spec.Magazine;
    weapon.SetBaseDamage(spec.Damage);
    weapon.SetRange(spec.Range);
    weapon.SetForce(spec.Force);
    weapon.SetReloadTime(spec.ReloadTime);
    weapon.ShotDelay = spec.ShotDelay;
    weapon.SetProjectileCount(spec.ProjectilesPerShot);
    weapon.Throwing = spec.Throwing;
    weapon.ShotAngle = spec.ShotAngle;
    return weapon;
}

} // namespace

Character& CombatFixture::MakeCharacter(const std::string& name, const Engine::Vector3& position)
{
    Engine::SceneObject& object = GetRuntime().CreateObject(name);
    object.SetTag("Player");
    object.SetLayer(Engine::LayerNames::Index("Player"));
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::CharacterMotion>();
    object.AddComponent<Development::Characters::PlayerInfo>();
    // Character is added last, when the tag, layer, position, motion and PlayerInfo are already in
    // place.
    return object.AddComponent<Character>();
}

ProjectileWeapon& CombatFixture::MakeWeapon(const WeaponSpec& spec, Character* owner)
{
    Engine::Runtime& runtime = GetRuntime();
    Engine::SceneObject& original = runtime.Templates().Create("Weapon " + std::to_string(++templateCount));
    // The barrel, like the slots below, is built in the template scene as a child of the template,
    // so that it belongs to the hierarchy that gets instantiated.
    Engine::SceneObject& barrel = runtime.BuildObject(runtime.GetTemplateScene(), "Barrel", &original.GetTransform());
    barrel.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.8f});
    ProjectileWeapon& weapon = AddWeapon(original, spec);
    weapon.SetBarrel(&barrel);
    weapon.ProjectileTemplate = &MakeProjectileTemplate(runtime, spec);
    for (int i = 0; i < spec.Slots; ++i) {
        Engine::SceneObject& slot =
            runtime.BuildObject(runtime.GetTemplateScene(), "Slot " + std::to_string(i), &original.GetTransform());
        // Slots stand side by side, 0.1 apart: with three of them x is 0, 0.1 and 0.2.
        slot.GetTransform().SetLocalPosition({0.1f * static_cast<float>(i), 0.2f, 0.0f});
        weapon.ProjectileSlots.emplace_back(&slot);
    }
    // The two shooter types are unrelated to the conditional operator, so one branch is cast to
    // Shooter to give both a common type.
    auto& shooter = spec.Consecutive ? static_cast<Development::Weapons::Shooter&>(
                                           original.AddComponent<Development::Weapons::MultipleConsecutiveShooter>())
                                     : original.AddComponent<Development::Weapons::MultipleRowsShooter>();
    shooter.Angle = spec.LaneAngle;
    Engine::Transform* holder = owner != nullptr ? &owner->GetTransform() : nullptr;
    // Everything must be on the template before this line, since later changes to `original` would
    // not be part of the instance. With no owner the weapon has no parent and SetOwner is not
    // called.
    ProjectileWeapon& made = runtime.Instantiate(weapon, holder);
    if (owner != nullptr) {
        // One unit above the owner's origin; with the barrel 0.8 ahead, the muzzle of an owner at
        // the origin facing +z is at (0, 1, 0.8).
        made.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        made.SetOwner(owner->GetSceneObject());
    }
    return made;
}

ProjectileWeapon& CombatFixture::Armed(const WeaponSpec& spec, const Engine::Vector3& at)
{
    Character& owner = MakeCharacter("Shooter", at);
    ProjectileWeapon& weapon = MakeWeapon(spec, &owner);
    // The first frame has to pass before the spawn is announced, so that listeners meet a
    // character that has already started.
    Step();
    Spawn(owner);
    return weapon;
}

Engine::SceneObject& CombatFixture::MakeWall(const Engine::Vector3& centre, const Engine::Vector3& size,
                                             const std::string& tag)
{
    Engine::SceneObject& wall = GetRuntime().CreateObject("Wall");
    wall.SetTag(tag);
    wall.SetLayer(Engine::LayerNames::Index("Wall"));
    wall.GetTransform().SetPosition(centre);
    wall.AddComponent<Engine::BoxCollider>().Size = size;
    return wall;
}

void CombatFixture::StartTuning()
{
    Development::Weapons::CombatTuning::Create(GetRuntime());
    Step();
}

void CombatFixture::Spawn(Character& character)
{
    Development::Events::EventManager::OnCharacterSpawned.Raise(&character);
}

void CombatFixture::FireVolley(ProjectileWeapon& weapon)
{
    weapon.Shoot();
    Step(3);
}

int CombatFixture::CountFlying(const ProjectileWeapon& weapon)
{
    int flying = 0;
    // Walks the whole pool, skipping empty entries. Being active is not enough to count: a
    // projectile that still has a parent has not been let go.
    for (const auto& entry : weapon.GetPool()->GetPool()) {
        const Development::Weapons::Projectile* projectile = entry.Get();
        flying += projectile != nullptr && projectile->GetSceneObject()->IsActiveInHierarchy() &&
                          projectile->GetTransform().GetParent() == nullptr
                      ? 1
                      : 0;
    }
    return flying;
}

} // namespace Testing
