#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/IShootController.h"
#include "game/characters/InterfaceRef.h"

#include <vector>

namespace Development::Weapons {
class Weapon;
class ProjectileWeapon;
} // namespace Development::Weapons

namespace Development::Characters {

class Character;
class CharacterAnimationController;
class IDamageable;

// The weapon holder of a character: the weapons it has held this match, the
// one in hand, the link from every held weapon's hits to the damage they deal,
// and the decision to fire when the installed shooting control attacks.
class ShootController : public Engine::ComponentOf<ShootController> {
public:
    // An automatic weapon held on the swipe stick fires only at a locked
    // target this close to the aim indicator's direction.
    static constexpr float AimedTargetAngle = 5.0f;
    // A thrown weapon's launch speed toward a target: never below this.
    static constexpr float LowestThrowSpeed = 12.0f;
    static constexpr float ThrowSpeedMargin = 0.3f;
    // The thrown ability weapons leave the hand a moment after the swing starts.
    static constexpr float SwingDelay = 0.05f;

    Engine::Ref<Weapons::Weapon> CurrentWeapon;
    std::vector<Engine::Ref<Weapons::Weapon>> Weapons;
    InterfaceRef<IShootController> ShootControl;
    float Accuracy = 0.0f;
    float DelayForRotationAfterShot = 0.5f;
    float CurrDelayForRotationAfterShot = 0.0f;
    // The weapon the F key equips, and the placement of weapons already in the scene.
    Engine::Ref<Engine::SceneObject> WeaponTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("Accuracy", &ShootController::Accuracy);
        f("DelayForRotationAfterShot", &ShootController::DelayForRotationAfterShot);
        f("weaponSlot", &ShootController::weaponSlot);
        f("weaponSlotLeft", &ShootController::weaponSlotLeft);
        f("WeaponTemplate", &ShootController::WeaponTemplate);
    }

    // Makes `weapon` (a template, or a weapon in the scene) the one in hand.
    void SetCurrentWeapon(Weapons::Weapon* weapon);
    void SetShootController(InterfaceRef<IShootController> control);
    IShootController* GetShootControl() const { return ShootControl.Get(); }

    // Every other character of the match (without a room: of the scene).
    void Enemies(std::vector<Character*>& into) const;
    // Alive, visible enemies with min <= distance <= max; the nearest, the
    // earlier on a tie.
    Character* FindNearestEnemy(float min, float max) const;
    void GetEnemiesInRange(float min, float max, std::vector<Character*>& into) const;
    std::vector<Character*> GetEnemiesInRange(float min, float max) const;

    // Listeners: every held weapon's hits, the control's attacks, the hub.
    void WeaponOnHit(Weapons::Weapon* weapon, Engine::SceneObject* target, Engine::Vector3 hit);
    void OnAttack(bool instant);
    void OnCharacterDead(Character* dead, IDamageable* source);
    void OnWeaponSet(Character* owner, Weapons::Weapon* weapon, Weapons::Weapon* previous);

    Character* GetCharacter() const { return character.Get(); }
    Weapons::ProjectileWeapon* GetProjectileWeapon() const;
    float WeaponRange() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The shot: the animation, a short wait, then the weapon in hand fires.
    Engine::Routine Shoot();

private:
    Weapons::Weapon* Equip(Weapons::Weapon& weapon);
    Weapons::Weapon* EquipFromTemplate(const Weapons::Weapon& original);
    void PlaceInScene(Weapons::Weapon& weapon);
    void RemoveAbilityWeapons();
    void Hold(Weapons::Weapon& weapon);
    bool Holds(const Weapons::Weapon& weapon) const;
    bool AimedAtLockedTargets() const;
    void SteerThrowForce();
    bool IsEnemy(const Character& other) const;
    template <class Visit>
    void ForEachEnemyInRange(float min, float max, Visit&& visit) const;

    Engine::Ref<Engine::SceneObject> weaponSlot;
    Engine::Ref<Engine::SceneObject> weaponSlotLeft;
    Engine::Ref<CharacterAnimationController> animationController;
    Engine::Ref<Character> character;
};

} // namespace Development::Characters
