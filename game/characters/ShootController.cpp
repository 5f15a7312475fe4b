/*
 * Holds a character's weapons, turns attack signals into shots and hits into damage.
 * SetCurrentWeapon equips a weapon and announces it through OnWeaponSet, whose handler here passes
 * the automatic-fire setting to the installed control. That control raises OnAttack, which checks
 * whether a shot is allowed and starts the Shoot routine; hits return through each held weapon's
 * OnHit. The enemy search serves both aim assists and SteerThrowForce, which adjusts a running
 * throw every frame.
 */
#include "game/characters/ShootController.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterAnimationController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/RotationControllers/TargetRotation.h"
#include "game/characters/SwipeShootController.h"
#include "game/characters/ThrowMath.h"
#include "game/characters/Visibility.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/IShooter.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <cmath>

namespace Development::Characters {

using Engine::Vector3;
using Events::EventManager;
using Weapons::Weapon;

namespace {

bool IsAbilityWeapon(const Weapon& weapon)
{
    return weapon.Name == WeaponNames::Dynamite || weapon.Name == WeaponNames::Hummer;
}

bool IsTemplate(const Weapon& weapon)
{
    // A weapon in the template scene is a pattern to copy, so Equip instantiates it instead of
    // using it directly.
    return weapon.GetSceneObject()->GetScene() == &Engine::Runtime::Current().GetTemplateScene();
}

} // namespace

void ShootController::OnCreated()
{
    character = GetComponent<Character>();
    animationController = GetComponent<CharacterAnimationController>();
    EventManager::OnCharacterDead.Add(this, &ShootController::OnCharacterDead);
    EventManager::OnWeaponSet.Add(this, &ShootController::OnWeaponSet);
}

void ShootController::OnDestroyed()
{
    EventManager::OnCharacterDead.Remove(this, &ShootController::OnCharacterDead);
    EventManager::OnWeaponSet.Remove(this, &ShootController::OnWeaponSet);
    // Hold subscribes every weapon, not just the current one, so all of them have to be released
    // here.
    for (const Engine::Ref<Weapon>& held : Weapons) {
        if (Weapon* weapon = held.Get()) {
            weapon->OnHit.Remove(this, &ShootController::WeaponOnHit);
        }
    }
    if (IShootController* control = ShootControl.Get()) {
        control->OnAttack().Remove(this, &ShootController::OnAttack);
    }
}

void ShootController::SetCurrentWeapon(Weapon* weapon)
{
    if (weapon == nullptr) {
        return;
    }
    Weapon* previous = CurrentWeapon.Get();
    if (previous != nullptr) {
        // The old weapon is hidden before Equip runs. When the current weapon is chosen again,
        // Equip then switches it back on; in the opposite order it would end up hidden.
        previous->GetSceneObject()->SetActive(false);
    }
    Weapon* current = Equip(*weapon);
    if (current == nullptr) {
        return;
    }
    // Set before the event is raised, so listeners that look at CurrentWeapon already find the new
    // one.
    CurrentWeapon = current;
    EventManager::OnWeaponSet.Raise(character.Get(), current, previous);
}

Weapon* ShootController::Equip(Weapon& weapon)
{
    // A held weapon is only woken, a template is copied, and any other instance is taken over as
    // it is. For a template the result is the copy, so callers must go on with the returned
    // pointer, not their argument.
    if (Holds(weapon)) {
        weapon.GetSceneObject()->SetActive(true);
        return &weapon;
    }
    if (IsTemplate(weapon)) {
        return EquipFromTemplate(weapon);
    }
    PlaceInScene(weapon);
    Hold(weapon);
    return &weapon;
}

void ShootController::PlaceInScene(Weapon& weapon)
{
    Engine::SceneObject& object = *weapon.GetSceneObject();
    // An inactive weapon is only switched on and keeps its parent and placement. One that is
    // already active moves to the slot and takes the local pose of WeaponTemplate.
    if (!object.IsActiveSelf()) {
        object.SetActive(true);
        return;
    }
    if (Engine::SceneObject* slot = weaponSlot.Get()) {
        object.GetTransform().SetParent(&slot->GetTransform(), false);
    }
    if (const Engine::SceneObject* placement = WeaponTemplate.Get()) {
        const Engine::Transform& reference = placement->GetTransform();
        object.GetTransform().SetLocalPosition(reference.GetLocalPosition());
        object.GetTransform().SetLocalRotation(reference.GetLocalRotation());
        object.GetTransform().SetLocalScale(reference.GetLocalScale());
    }
}

Weapon* ShootController::EquipFromTemplate(const Weapon& original)
{
    // Earlier dynamite or hammer copies go first, so they do not pile up with each new copy.
    // Without a slot, the new weapon hangs on the character itself.
    RemoveAbilityWeapons();
    Engine::SceneObject* slot = original.Name == WeaponNames::Hummer ? weaponSlotLeft.Get() : weaponSlot.Get();
    Engine::Transform* parent = slot != nullptr ? &slot->GetTransform() : &GetTransform();
    Weapon& made = Engine::Runtime::Current().Instantiate(original, parent);
    Hold(made);
    return &made;
}

void ShootController::RemoveAbilityWeapons()
{
    std::erase_if(Weapons, [this](const Engine::Ref<Weapon>& held) {
        Weapon* weapon = held.Get();
        if (weapon == nullptr || !IsAbilityWeapon(*weapon)) {
            // Empties out references whose weapon no longer exists, and keeps every held weapon
            // that is not an ability weapon.
            return weapon == nullptr;
        }
        weapon->OnHit.Remove(this, &ShootController::WeaponOnHit);
        Engine::Destroy(*weapon->GetSceneObject());
        return true;
    });
}

// Every held instance stays subscribed, so projectiles still in flight after a
// switch (the hammer or dynamite swap) deal their damage.
void ShootController::Hold(Weapon& weapon)
{
    weapon.SetOwner(GetSceneObject());
    weapon.OnHit.Add(this, &ShootController::WeaponOnHit);
    Weapons.emplace_back(&weapon);
}

bool ShootController::Holds(const Weapon& weapon) const
{
    // Equip relies on this to call Hold only for weapons not yet in the list; a second Hold would
    // list the weapon twice and subscribe WeaponOnHit again.
    return std::any_of(Weapons.begin(), Weapons.end(),
                       [&weapon](const Engine::Ref<Weapon>& held) { return held.Get() == &weapon; });
}

void ShootController::SetShootController(InterfaceRef<IShootController> control)
{
    // The old control must be released before the reference is overwritten, or its attacks would
    // still reach this component. Passing an empty reference simply removes the control.
    if (IShootController* old = ShootControl.Get()) {
        old->OnAttack().Remove(this, &ShootController::OnAttack);
    }
    ShootControl = std::move(control);
    IShootController* installed = ShootControl.Get();
    if (installed == nullptr) {
        return;
    }
    // A weapon may have been set before this control was installed, so its automatic-fire setting
    // is applied here as well as in OnWeaponSet.
    if (const Weapon* weapon = CurrentWeapon.Get()) {
        installed->SetAutoShooting(weapon->IsAutomatic);
    }
    installed->OnAttack().Add(this, &ShootController::OnAttack);
}

void ShootController::OnWeaponSet(Character* owner, Weapon* weapon, Weapon*)
{
    // The event is shared by all characters, so only a weapon set for this one may change its
    // control.
    if (owner == nullptr || owner != character.Get() || weapon == nullptr) {
        return;
    }
    if (IShootController* control = ShootControl.Get()) {
        control->SetAutoShooting(weapon->IsAutomatic);
    }
}

bool ShootController::IsEnemy(const Character& other) const
{
    if (&other == character.Get()) {
        return false;
    }
    const Engine::SceneObject& object = *other.GetSceneObject();
    const Engine::Scene* scene = object.GetScene();
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    // Everyone else counts as an enemy, with no notion of teams. The scene test leaves out
    // characters in other scenes, such as the template scene. Dead and hidden ones still pass;
    // ForEachEnemyInRange filters those.
    return !object.IsPendingDestroy() && (scene == &runtime.GetActiveScene() || scene == &runtime.GetPersistentScene());
}

void ShootController::Enemies(std::vector<Character*>& into) const
{
    into.clear();
    for (Character* other : Character::Everyone(GetRuntime())) {
        if (IsEnemy(*other)) {
            into.push_back(other);
        }
    }
}

template <class Visit>
void ShootController::ForEachEnemyInRange(float min, float max, Visit&& visit) const
{
    const Vector3 position = GetTransform().GetPosition();
    for (Character* other : Character::Everyone(GetRuntime())) {
        if (!IsEnemy(*other) || other->IsDead || !Visibility::CanSee(character.Get(), *other)) {
            continue;
        }
        const float distance = Vector3::Distance(other->GetTransform().GetPosition(), position);
        // Both ends are inclusive, so an enemy exactly at weapon range still counts.
        if (distance >= min && distance <= max) {
            visit(*other, distance);
        }
    }
}

Character* ShootController::FindNearestEnemy(float min, float max) const
{
    Character* nearest = nullptr;
    float nearestDistance = 0.0f;
    ForEachEnemyInRange(min, max, [&](Character& other, float distance) {
        // On a tie the first one found stays, unlike in TargetRotation::NearestCandidate, where
        // the later one wins.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &other;
            nearestDistance = distance;
        }
    });
    return nearest;
}

void ShootController::GetEnemiesInRange(float min, float max, std::vector<Character*>& into) const
{
    // Clearing keeps the vector's capacity, so a caller that passes the same one every frame
    // seldom allocates.
    into.clear();
    ForEachEnemyInRange(min, max, [&into](Character& other, float) { into.push_back(&other); });
}

std::vector<Character*> ShootController::GetEnemiesInRange(float min, float max) const
{
    std::vector<Character*> found;
    GetEnemiesInRange(min, max, found);
    return found;
}

void ShootController::WeaponOnHit(Weapon* weapon, Engine::SceneObject* target, Vector3)
{
    if (weapon == nullptr || target == nullptr) {
        return;
    }
    if (Character* hit = target->GetComponent<Character>()) {
        hit->TakeDamage(*weapon);
    }
}

void ShootController::OnAttack(bool instant)
{
    Weapon* weapon = CurrentWeapon.Get();
    if (weapon == nullptr || weapon->CantShoot()) {
        return;
    }
    IShootController* control = ShootControl.Get();
    // While the player is still aiming, an automatic weapon holds fire until the assists are on
    // target. An instant attack skips this wait and also leaves the rotation delay below
    // untouched.
    if (weapon->IsAutomatic && !instant && control != nullptr && control->IsAiming() && !AimedAtLockedTargets()) {
        return;
    }
    if (!instant) {
        CurrDelayForRotationAfterShot = DelayForRotationAfterShot;
    }
    StartRoutine(Shoot());
}

// Every aim assist must hold a target that lies along the aim indicator.
bool ShootController::AimedAtLockedTargets() const
{
    const auto* mover = GetComponent<PlayerController>();
    // Characters without a PlayerController have no assists to wait for. The same result follows
    // when none of the rotation sources is a TargetRotation.
    if (mover == nullptr) {
        return true;
    }
    const Engine::SceneObject* indicator = character ? character->AimLine.Get() : nullptr;
    const Vector3 aimForward = indicator != nullptr ? indicator->GetTransform().Forward() : GetTransform().Forward();
    for (const auto& source : mover->RotationControllers) {
        const auto* assist = dynamic_cast<const RotationControllers::TargetRotation*>(source.Get());
        if (assist == nullptr) {
            continue;
        }
        const Character* target = assist->Enemy.Get();
        if (target == nullptr || !assist->TargetInAim(target->GetTransform(), aimForward, AimedTargetAngle)) {
            return false;
        }
    }
    return true;
}

Engine::Routine ShootController::Shoot()
{
    if (CharacterAnimationController* animation = animationController.Get()) {
        animation->ShootAnim();
    }
    const Weapon* aiming = CurrentWeapon.Get();
    if (aiming != nullptr && IsAbilityWeapon(*aiming)) {
        co_await Engine::WaitSeconds{SwingDelay};
    } else {
        co_await Engine::WaitFrame{};
    }
    // The weapon is read again because it may have been switched or destroyed during the wait;
    // whichever is current now fires.
    if (Weapon* weapon = CurrentWeapon.Get()) {
        weapon->Shoot();
    }
}

void ShootController::OnFrame()
{
    if (character && character->IsPlayer && Engine::Input::WasKeyPressed(Engine::Key::F)) {
        if (const Engine::SceneObject* original = WeaponTemplate.Get()) {
            // WeaponTemplate may carry no Weapon; SetCurrentWeapon ignores the null.
            SetCurrentWeapon(original->GetComponent<Weapon>());
        }
    }
    SteerThrowForce();
}

// A throw in progress flies to land on the nearest enemy. The launch is a
// change of velocity whatever the projectile's mass, so the force is the
// landing speed itself.
void ShootController::SteerThrowForce()
{
    Weapons::ProjectileWeapon* weapon = GetProjectileWeapon();
    const Weapons::IShooter* shooter = weapon != nullptr ? weapon->Shooter.Get() : nullptr;
    if (shooter == nullptr || !shooter->IsShooting() || !weapon->Throwing) {
        return;
    }
    const Character* target = FindNearestEnemy(0.0f, weapon->Range());
    if (target == nullptr) {
        // Puts the weapon's own force back, since a value steered for an earlier target would
        // otherwise stay in effect.
        weapon->SetCurrentForce(weapon->Force());
        return;
    }
    const Engine::Transform* barrel = weapon->GetBarrel();
    const Vector3 from = barrel != nullptr ? barrel->GetPosition() : weapon->GetTransform().GetPosition();
    const float distance = Vector3::Distance(target->GetTransform().GetPosition(), from);
    const float sine = std::sin(2.0f * weapon->ShotAngle * Engine::Mathf::Deg2Rad);
    // Solves the range formula distance = speed² · sin(2 · angle) / gravity for speed, which
    // assumes landing at launch height. With distance 10, gravity 10 and 45 degrees the sine is 1,
    // giving a speed of 10 before the margin. A zero sine gives infinity and a negative one NaN,
    // and the check below catches both.
    const float speed = std::sqrt(distance * ThrowMath::Gravity(*weapon) / sine) + ThrowSpeedMargin;
    if (!std::isfinite(speed)) {
        // Thrown flat or straight up there is no landing speed.
        weapon->SetCurrentForce(weapon->Force());
        return;
    }
    // For a very close target the formula tends towards zero, so the speed has a lower bound.
    weapon->SetCurrentForce(std::max(speed, LowestThrowSpeed));
}

void ShootController::OnAfterFrame()
{
    if (CurrDelayForRotationAfterShot > 0.0f) {
        // The last step may go slightly below zero, so a finished delay is any value not above
        // zero.
        CurrDelayForRotationAfterShot -= Engine::Time::DeltaTime();
    }
}

void ShootController::OnDisabled()
{
    if (Weapon* weapon = CurrentWeapon.Get()) {
        if (Weapons::IShooter* shooter = weapon->Shooter.Get()) {
            // Ends a burst or throw in progress; clearing the delay below keeps it from carrying
            // over to the next time this component is enabled.
            shooter->SetIsShooting(false);
        }
    }
    CurrDelayForRotationAfterShot = 0.0f;
}

// A kill ends the killer's running reload at once.
void ShootController::OnCharacterDead(Character*, IDamageable* source)
{
    // The damage source is traced to its owner to find the killer. A null source, or one without
    // an owner, credits nobody and leaves the reload running.
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    const Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
    if (owner == nullptr || owner->GetComponent<ShootController>() != this) {
        return;
    }
    if (Weapon* weapon = CurrentWeapon.Get()) {
        weapon->CurrentReloadTime = 0.0f;
    }
}

Weapons::ProjectileWeapon* ShootController::GetProjectileWeapon() const
{
    // Null both without a weapon and with one of another kind. Callers use that to aim without
    // lead or to skip throw steering.
    return dynamic_cast<Weapons::ProjectileWeapon*>(CurrentWeapon.Get());
}

float ShootController::WeaponRange() const
{
    const Weapon* weapon = CurrentWeapon.Get();
    // With no weapon the range is zero, so searches using it find nobody who stands at any
    // distance.
    return weapon != nullptr ? weapon->Range() : 0.0f;
}

} // namespace Development::Characters
