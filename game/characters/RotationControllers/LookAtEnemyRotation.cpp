/*
 * Supplies a facing toward the nearest enemy each time GetRotationDirection is asked. A
 * hand-driven player gets a fresh lead course on every call. A bot looks straight at the enemy
 * until its weapon fires; then the Predict routine takes over and writes the shared rotation field
 * once a frame until the volley or the target is lost. The handle in predictionRoutine tells the
 * other methods which of the two is in charge.
 */
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/RotationControllers/AimError.h"
#include "game/characters/ShootController.h"
#include "game/characters/Visibility.h"
#include "game/weapons/IShooter.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <stdexcept>

namespace Development::Characters::RotationControllers {

using Engine::Vector3;

namespace {

// The player's own hand: a player's character with a bot brain (self-play) aims as a bot.
bool IsHandDriven(const Character* owner)
{
    return owner != nullptr && owner->IsPlayer && !owner->Bot;
}

} // namespace

void LookAtEnemyRotation::OnCreated()
{
    character = GetSceneObject()->GetComponentInParent<Character>();
    side = 1;
}

void LookAtEnemyRotation::OnEnabled()
{
    // Dropping the handle makes IsLeading false, so the next volley can start a new Predict.
    predictionRoutine = {};
}

void LookAtEnemyRotation::SetRotationDirection(Vector3)
{
    throw std::logic_error("LookAtEnemyRotation does not take a direction");
}

ShootController* LookAtEnemyRotation::Shooting() const
{
    const Character* owner = character.Get();
    return owner != nullptr ? owner->GetComponent<ShootController>() : nullptr;
}

bool LookAtEnemyRotation::IsLeading() const
{
    return !predictionRoutine.IsNull() && Engine::Runtime::Current().Routines().IsRunning(predictionRoutine);
}

// Asking has side effects: it may start Predict. LookAt comes before CurrentLerp, whose answer
// depends on whether a routine is running.
Rotation LookAtEnemyRotation::GetRotationDirection()
{
    const ShootController* shooting = Shooting();
    Character* enemy = shooting != nullptr ? shooting->FindNearestEnemy(0.0f, shooting->WeaponRange()) : nullptr;
    if (enemy != nullptr) {
        LookAt(*enemy);
    } else {
        // Zero means no answer, and PlayerController moves on to its next source.
        rotation = Vector3::Zero();
    }
    return {rotation, CurrentLerp()};
}

float LookAtEnemyRotation::CurrentLerp() const
{
    const Character* owner = character.Get();
    if (IsHandDriven(owner)) {
        return PlayerLerp;
    }
    if (!IsLeading()) {
        return BotLerp;
    }
    // A firing bot snaps to its lead course, but with a throwing weapon it keeps the slow turn.
    return IsThrowing() ? BotLerp : BotShootingLerp;
}

void LookAtEnemyRotation::LookAt(Character& enemy)
{
    const Character* owner = character.Get();
    if (IsHandDriven(owner)) {
        rotation = LeadToward(enemy);
        return;
    }
    // While Predict runs it owns rotation and stays with the enemy it started on, even if another
    // one is now nearer.
    if (IsLeading()) {
        return;
    }
    if (IsShooting()) {
        predictionRoutine = StartRoutine(Predict(&enemy));
        return;
    }
    rotation = enemy.GetTransform().GetPosition() - GetTransform().GetPosition();
}

// A bot leads its target for as long as its volley lasts.
Engine::Routine LookAtEnemyRotation::Predict(Engine::Ref<Character> enemy)
{
    for (;;) {
        // The enemy may disappear during the wait, so the reference is resolved again on every
        // pass.
        const Character* target = enemy.Get();
        if (target == nullptr || target->IsDead || !IsShooting()) {
            break;
        }
        if (!Visibility::CanSee(character.Get(), *target)) {
            break;
        }
        rotation = LeadToward(*target);
        co_await Engine::WaitFrame{};
    }
}

Vector3 LookAtEnemyRotation::LeadToward(const Character& enemy) const
{
    const ShootController* shooting = Shooting();
    const Weapons::ProjectileWeapon* weapon = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    const Vector3 own = GetTransform().GetPosition();
    const Vector3 position = enemy.GetTransform().GetPosition();
    if (weapon == nullptr) {
        // With no projectile there is no flight time to lead for; the flattened offset is enough.
        return WithSidewaysError(position - own, 0.0f);
    }
    const Vector3 velocity = PlayerController::VelocityOf(enemy);
    // Only the ground-plane part of the launch speed closes the distance: a force of 20 at 60
    // degrees counts as 10.
    const float horizontalSpeed = weapon->Force() * std::cos(weapon->ShotAngle * Engine::Mathf::Deg2Rad);
    const Vector3 course = calculateShootCourse.CalculateInterceptCourse(position, velocity, own, horizontalSpeed);
    const Character* owner = character.Get();
    const bool errorFree = IsHandDriven(owner) || Vector3::Distance(position, own) <= ErrorFreeRange;
    // Accuracy is the size of the miss, so a larger value aims worse. A not-a-number course passes
    // through unchanged in kind, and Rotate ignores it.
    return WithSidewaysError(course, errorFree ? 0.0f : shooting->Accuracy * static_cast<float>(side));
}

bool LookAtEnemyRotation::IsShooting() const
{
    const ShootController* shooting = Shooting();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    // A missing link in this chain counts as not shooting, which also ends a running Predict.
    const Weapons::IShooter* shooter = weapon != nullptr ? weapon->Shooter.Get() : nullptr;
    return shooter != nullptr && shooter->IsShooting();
}

bool LookAtEnemyRotation::IsThrowing() const
{
    const ShootController* shooting = Shooting();
    const Weapons::ProjectileWeapon* weapon = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    return weapon != nullptr && weapon->Throwing;
}

} // namespace Development::Characters::RotationControllers
