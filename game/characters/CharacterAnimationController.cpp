/*
 * Feeds the animator under the character from its movement, shots and weapon changes. It
 * subscribes to the event hub at creation and unsubscribes at destruction. The hub is shared by
 * all characters, so both handlers first check that the event concerns their own. OnFrame polls
 * the movement, ShootAnim fires a trigger, and a weapon change swaps the override set.
 */
#include "game/characters/CharacterAnimationController.h"

#include "engine/render/Animator.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"

namespace Development::Characters {

using Events::EventManager;

int CharacterAnimationController::MoveId()
{
    // The static local hashes the name once, on the first call, and later calls reuse the result;
    // the other id functions work the same way.
    static const int Id = Engine::Animator::StringToHash("Move");
    return Id;
}

int CharacterAnimationController::ShotId()
{
    static const int Id = Engine::Animator::StringToHash("Shot");
    return Id;
}

int CharacterAnimationController::AimId()
{
    static const int Id = Engine::Animator::StringToHash("Aim");
    return Id;
}

int CharacterAnimationController::VerticalId()
{
    static const int Id = Engine::Animator::StringToHash("Vertical");
    return Id;
}

int CharacterAnimationController::GreepFireId()
{
    static const int Id = Engine::Animator::StringToHash("GreepFire");
    return Id;
}

void CharacterAnimationController::OnCreated()
{
    animator = GetSceneObject()->GetComponentInChildren<Engine::Animator>(true);
    character = GetComponent<Character>();
    EventManager::OnCharacterSpawned.Add(this, &CharacterAnimationController::OnCharacterSpawned);
    EventManager::OnWeaponSet.Add(this, &CharacterAnimationController::OnWeaponSet);
}

void CharacterAnimationController::OnDestroyed()
{
    // Each Add in OnCreated needs its matching Remove here, or the hub would go on calling a
    // destroyed component.
    EventManager::OnCharacterSpawned.Remove(this, &CharacterAnimationController::OnCharacterSpawned);
    EventManager::OnWeaponSet.Remove(this, &CharacterAnimationController::OnWeaponSet);
}

void CharacterAnimationController::OnEnabled()
{
    if (Engine::Animator* target = animator.Get()) {
        target->SetBool(GreepFireId(), true);
    }
}

void CharacterAnimationController::OnFrame()
{
    const ShootController* shooting = GetComponent<ShootController>();
    const PlayerController* mover = GetComponent<PlayerController>();
    // Without a weapon or a movement source the animator keeps the last values it was given.
    if (shooting == nullptr || shooting->CurrentWeapon.Get() == nullptr || mover == nullptr) {
        return;
    }
    const Engine::Vector3 local = GetTransform().InverseTransformDirection(mover->MotionDirection);
    // Only whether there is motion matters, not its speed or direction: any nonzero vector gives
    // 1, so a slow walk and a full run look alike to the animator.
    SetWalking(local.SqrMagnitude() > 0.0f ? 1.0f : 0.0f);
}

void CharacterAnimationController::SetWalking(float value)
{
    if (Engine::Animator* target = animator.Get()) {
        target->SetFloat(MoveId(), value);
        target->SetFloat(VerticalId(), value);
    }
}

void CharacterAnimationController::ShootAnim()
{
    if (Engine::Animator* target = animator.Get()) {
        target->SetTrigger(ShotId());
    }
}

void CharacterAnimationController::OnCharacterSpawned(Character* spawned)
{
    if (spawned != nullptr && spawned == character.Get()) {
        // Clears a walking value left over from before the character died.
        SetWalking(0.0f);
    }
}

void CharacterAnimationController::OnWeaponSet(Character* owner, Weapons::Weapon* weapon, Weapons::Weapon*)
{
    Engine::Animator* target = animator.Get();
    // Taking a weapon away arrives as a null weapon and leaves the current override set in place.
    if (owner == nullptr || owner != character.Get() || weapon == nullptr || target == nullptr) {
        return;
    }
    target->SetOverrideSet(OverrideSetFor(weapon->Name));
}

const std::string& CharacterAnimationController::OverrideSetFor(std::string_view weaponName) const
{
    if (weaponName == WeaponNames::Wesson) {
        return RevolverAC;
    }
    if (weaponName == WeaponNames::Quadzooka) {
        return RocketLauncherAC;
    }
    // Two weapons share one set.
    if (weaponName == WeaponNames::Rang || weaponName == WeaponNames::Ruken) {
        return Rang;
    }
    if (weaponName == WeaponNames::Dynamite) {
        return Dynamite;
    }
    if (weaponName == WeaponNames::Hummer) {
        return Hummer;
    }
    // Any weapon not named above falls back to this set, so a new weapon with its own animations
    // needs a branch here.
    return MachineGunAC;
}

} // namespace Development::Characters
