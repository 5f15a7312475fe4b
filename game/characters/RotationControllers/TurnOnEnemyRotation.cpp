/*
 * Answers an event by picking the nearest enemy in weapon range and facing it for a limited time.
 * TurnOnEnemy stores the enemy and starts HoldTurn, which clears it at the end;
 * GetRotationDirection only reads it and offers no direction while it is empty.
 */
#include "game/characters/RotationControllers/TurnOnEnemyRotation.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/weapons/ProjectileWeapon.h"

namespace Development::Characters::RotationControllers {

using Engine::Vector3;

void TurnOnEnemyRotation::OnCreated()
{
    character = GetSceneObject()->GetComponentInParent<Character>();
}

void TurnOnEnemyRotation::OnEnabled()
{
    enemy.Reset();
}

void TurnOnEnemyRotation::OnDestroyed()
{
    if (turnEvent != nullptr) {
        turnEvent->Remove(this, &TurnOnEnemyRotation::TurnOnEnemy);
    }
}

ShootController* TurnOnEnemyRotation::Shooting() const
{
    const Character* owner = character.Get();
    return owner != nullptr ? owner->GetComponent<ShootController>() : nullptr;
}

void TurnOnEnemyRotation::SetEvent(Engine::Event<>* event)
{
    // Clearing first also means that binding the same event again leaves one subscription, not
    // two. Null just unbinds.
    if (turnEvent != nullptr) {
        turnEvent->Clear();
    }
    turnEvent = event;
    if (turnEvent != nullptr) {
        turnEvent->Add(this, &TurnOnEnemyRotation::TurnOnEnemy);
    }
}

void TurnOnEnemyRotation::TurnOnEnemy()
{
    const ShootController* shooting = Shooting();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (weapon == nullptr || weapon->CantShoot()) {
        return;
    }
    Character* nearest = shooting->FindNearestEnemy(0.0f, weapon->Range());
    // The same enemy again does not prolong a running turn. With none in range, the stored enemy
    // is cleared below and HoldTurn ends on its next pass.
    if (nearest == enemy.Get()) {
        return;
    }
    enemy = nearest;
    if (nearest != nullptr) {
        // A former HoldTurn would clear the new enemy when its own second ran out, cutting this
        // turn short.
        StopRoutine(turnRoutine);
        turnRoutine = StartRoutine(HoldTurn());
    }
}

// The turn lasts a second, or until the enemy dies.
Engine::Routine TurnOnEnemyRotation::HoldTurn()
{
    for (float left = TurnSeconds; left > 0.0f; left -= Engine::Time::DeltaTime()) {
        const Character* target = enemy.Get();
        if (target == nullptr || target->IsDead) {
            break;
        }
        co_await Engine::WaitFrame{};
    }
    enemy.Reset();
}

void TurnOnEnemyRotation::SetRotationDirection(Vector3 dir)
{
    if (dir.x == 0.0f && dir.y == 0.0f && dir.z == 0.0f) {
        enemy.Reset();
    }
}

Rotation TurnOnEnemyRotation::GetRotationDirection()
{
    const Character* target = enemy.Get();
    const ShootController* shooting = Shooting();
    const Weapons::ProjectileWeapon* weapon = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    if (target == nullptr) {
        return {Vector3::Zero(), 1.0f};
    }
    const Vector3 own = GetTransform().GetPosition();
    const Vector3 position = target->GetTransform().GetPosition();
    // Aims where the projectile would meet the moving target, with the weapon's force as
    // projectile speed; without a projectile weapon, straight at it.
    Vector3 course = weapon == nullptr ? position - own
                                       : calculateShootCourse.CalculateInterceptCourse(
                                             position, PlayerController::VelocityOf(*target), own, weapon->Force());
    course.y = 0.0f;
    return {course, 1.0f};
}

} // namespace Development::Characters::RotationControllers
