#pragma once

#include "tests/game/shell/ShellFixture.h"

#include "engine/math/Vector3.h"
#include "game/characters/IDamageable.h"
#include "game/weapons/IOwnedBy.h"

#include <string>

namespace Development::Characters {
class Character;
}
namespace Development::Weapons {
class ProjectileWeapon;
class Projectile;
} // namespace Development::Weapons

namespace Testing {

// A damage source of fixed damage.
class FixedDamage : public Development::Characters::IDamageable {
public:
    explicit FixedDamage(int damage = 10) : amount(damage) {}
    int BaseDamage() const override { return amount; }
    void SetBaseDamage(int value) override { amount = value; }
    int Damage() override { return amount; }
    Development::DamageType GetDamageType() const override { return type; }
    void SetDamageType(Development::DamageType value) override { type = value; }

private:
    int amount;
    Development::DamageType type = Development::DamageType::Simple;
};

// A source with an owner, as a weapon or a blast is.
class OwnedDamage : public FixedDamage, public Development::Weapons::IOwnedBy {
public:
    using FixedDamage::FixedDamage;
    Engine::SceneObject* GetOwner() const override { return owner; }
    void SetOwner(Engine::SceneObject* value) override { owner = value; }

private:
    Engine::SceneObject* owner = nullptr;
};

// The shrinking zone's tick.
class ZoneTick : public FixedDamage, public Development::Characters::IZoneDamage {
public:
    using FixedDamage::FixedDamage;
};

// What the combat rules need around a fight: the game's data and components,
// characters and weapons made in code, and the tuning repositories on demand.
class CombatFixture : public ShellFixture {
public:
    // A combatant as the templates make one: tag and layer "Player", a
    // character capsule, Character and PlayerInfo. Its first frame has not run.
    Development::Characters::Character& MakeCharacter(const std::string& name, const Engine::Vector3& position);

    struct WeaponSpec {
        std::string Name = "Big Boy";
        int Magazine = 6;
        int Damage = 10;
        float Range = 12.0f;
        float Force = 24.0f;
        float ReloadTime = 1.0f;
        float ShotDelay = 0.1f;
        int ProjectilesPerShot = 1;
        float LaneAngle = 10.0f;
        bool Throwing = false;
        float ShotAngle = 0.0f;
        Engine::Vector3 Gravity;
        int Slots = 0;
        bool Consecutive = false;
        bool Boomerang = false;
    };
    // A weapon from a template made in code (an unnamed sphere projectile
    // without engine gravity), held by `owner` at its side when one is given.
    Development::Weapons::ProjectileWeapon& MakeWeapon(const WeaponSpec& spec,
                                                       Development::Characters::Character* owner = nullptr);
    // A character at `at` facing +z, holding the weapon at height 1, past its
    // first frame and announced as spawned: ready to fire.
    Development::Weapons::ProjectileWeapon& Armed(const WeaponSpec& spec, const Engine::Vector3& at = {});
    // A static box: a wall, or with `tag` a prop.
    Engine::SceneObject& MakeWall(const Engine::Vector3& centre, const Engine::Vector3& size,
                                  const std::string& tag = "Untagged");
    // The statistics repositories, with their defaults copied.
    void StartTuning();
    // Announces a spawn, as the spawn manager does.
    static void Spawn(Development::Characters::Character& character);
    // Fires once and steps until the volley has left (the shooter waits two frames).
    void FireVolley(Development::Weapons::ProjectileWeapon& weapon);
    static int CountFlying(const Development::Weapons::ProjectileWeapon& weapon);
};

} // namespace Testing
