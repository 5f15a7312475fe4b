/*
 * Keeps a lock on one enemy and turns it into a facing direction and a turning strength. OnFrame
 * reads the aim stick and picks a target, and the Track routine lets that target go once
 * StillLocked fails. GetRotationDirection does more than read: each call adds frame time to
 * RotationTimer, so lock strength is right only if it is called once a frame. RotationTimer and
 * Enemy are shared by all these steps, and SteerAimLine waits on the same strength.
 */
#include "game/characters/RotationControllers/TargetRotation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/characters/AimLine.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/characters/Visibility.h"
#include "game/weapons/ProjectileWeapon.h"

namespace Development::Characters::RotationControllers {

using Engine::Vector3;

namespace {

Vector3 Flat(Vector3 v)
{
    v.y = 0.0f;
    return v;
}

} // namespace

void TargetRotation::OnCreated()
{
    const Engine::SceneObject& self = *GetSceneObject();
    shootController = self.GetComponentInParent<ShootController>();
    playerController = self.GetComponentInParent<PlayerController>();
    angle = ConeAngle;
    const Character* owner = self.GetComponentInParent<Character>();
    if (const Engine::SceneObject* indicator = owner != nullptr ? owner->AimLine.Get() : nullptr) {
        aimLine = indicator->GetComponent<AimLine>();
    }
}

void TargetRotation::OnEnabled()
{
    Enemy.Reset();
    RotationTimer = 0.0f;
}

bool TargetRotation::IsAiming() const
{
    const ShootController* shooting = shootController.Get();
    IShootController* control = shooting != nullptr ? shooting->GetShootControl() : nullptr;
    return control != nullptr && control->IsAiming();
}

void TargetRotation::OnFrame()
{
    // Steering comes first and so uses the lock as earlier frames left it. aimDir must be fresh
    // before NearestCandidate tests the cone against it.
    SteerAimLine();
    aimDir = ReadAimDirection();
    if (!IsAiming()) {
        Enemy.Reset();
        return;
    }
    Character* nearest = NearestCandidate();
    // No candidate leaves the lock alone: an enemy that slips out of the cone stays locked until
    // Track drops it.
    if (nearest != nullptr && nearest != Enemy.Get()) {
        // Every new lock starts weak, whatever was locked before.
        Enemy = nearest;
        RotationTimer = 0.0f;
        // The old routine also watches Enemy, but with a distance measured to the former target,
        // so left running it could drop the new lock.
        StopRoutine(rotateRoutine);
        rotateRoutine = StartRoutine(Track());
    }
}

// Onto a target held long enough to lead it; otherwise the indicator follows
// the character's facing by itself, as it is once the character has turned
// this frame.
void TargetRotation::SteerAimLine()
{
    AimLine* indicator = aimLine.Get();
    const Character* enemy = Enemy.Get();
    // At 0.1 strength per second, the 0.2 of LeadAfter takes about two seconds of lock.
    if (indicator == nullptr || enemy == nullptr || RotationTimer <= LeadAfter) {
        return;
    }
    const Vector3 toEnemy = enemy->GetTransform().GetPosition() - GetTransform().GetPosition();
    Vector3 euler = Engine::Quaternion::LookRotation(toEnemy, Vector3::Up()).EulerAngles();
    euler.x = 0.0f;
    indicator->Steer(euler);
}

Vector3 TargetRotation::ReadAimDirection() const
{
    const PlayerController* mover = playerController.Get();
    IInputController* input = mover != nullptr ? mover->GetPlayerController() : nullptr;
    const Engine::Camera* view = mover != nullptr ? mover->GetCamera() : nullptr;
    if (input == nullptr || view == nullptr) {
        return Vector3::Zero();
    }
    // The stick is read relative to the camera, whose tilt would otherwise leave a vertical part
    // in the direction.
    return Flat(view->GetTransform().TransformDirection(input->GetRotationDirection()));
}

// The nearest enemy in range inside the cone; on a tie the later one.
Character* TargetRotation::NearestCandidate()
{
    const ShootController* shooting = shootController.Get();
    if (shooting == nullptr) {
        return nullptr;
    }
    // The list already holds only living, visible enemies in weapon range, so just the cone is
    // left to test.
    shooting->GetEnemiesInRange(0.0f, shooting->WeaponRange(), candidates);
    Character* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Character* candidate : candidates) {
        if (!TargetInAim(candidate->GetTransform(), aimDir, angle)) {
            continue;
        }
        const float distance = DistanceTo(*candidate);
        if (nearest == nullptr || distance <= nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool TargetRotation::TargetInAim(const Engine::Transform& target, Vector3 direction, float limit) const
{
    const Vector3 toTarget = target.GetPosition() - GetTransform().GetPosition();
    // The limit applies to either side, and height counts too: with a level aim, a target 10 away
    // and 3 higher is already about 16.7 degrees off, barely inside 17.
    return Vector3::Angle(direction, toTarget) < limit;
}

float TargetRotation::DistanceTo(const Character& target) const
{
    return Vector3::Distance(target.GetTransform().GetPosition(), GetTransform().GetPosition());
}

bool TargetRotation::StillLocked(float distance) const
{
    const Character* enemy = Enemy.Get();
    if (enemy == nullptr || enemy->IsDead || !IsAiming()) {
        return false;
    }
    const ShootController* shooting = shootController.Get();
    return shooting != nullptr && Visibility::CanSee(shooting->GetCharacter(), *enemy) &&
           distance <= shooting->WeaponRange();
}

Engine::Routine TargetRotation::Track()
{
    float distance = Enemy.Get() != nullptr ? DistanceTo(*Enemy.Get()) : 0.0f;
    while (StillLocked(distance)) {
        // StillLocked has just found Enemy set, so it can be dereferenced here. The range check on
        // the next pass uses this distance, one frame old.
        distance = DistanceTo(*Enemy.Get());
        co_await Engine::WaitFrame{};
    }
    Enemy.Reset();
}

Engine::Routine TargetRotation::FollowUp()
{
    co_await Engine::WaitSeconds{FollowLostTarget};
    // If a new lock came during the wait, the next GetRotationDirection call sets prevEnemy again.
    prevEnemy.Reset();
}

Vector3 TargetRotation::LeadToward(const Character& target) const
{
    const Vector3 own = GetTransform().GetPosition();
    const Vector3 position = target.GetTransform().GetPosition();
    const ShootController* shooting = shootController.Get();
    const Weapons::ProjectileWeapon* weapon = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    // Only a projectile has a flight time to lead for; other weapons aim straight at the target.
    // The result may point up or down, so callers flatten it.
    if (weapon == nullptr) {
        return position - own;
    }
    return calculateShootCourse.CalculateInterceptCourse(position, PlayerController::VelocityOf(target), own,
                                                         weapon->Force());
}

// A dead target is let go at once: turning toward a body helps nobody, and the
// next enemy in the cone can be locked in the same frame. The short follow-up
// is for a living target that hid or left the range.
Rotation TargetRotation::GetRotationDirection()
{
    if (const Character* enemy = Enemy.Get()) {
        prevEnemy = Enemy;
        RotationTimer += Engine::Time::DeltaTime() * LockGrowth;
        const Vector3 direction = RotationTimer > LeadAfter
                                      ? Flat(LeadToward(*enemy))
                                      : enemy->GetTransform().GetPosition() - GetTransform().GetPosition();
        return {direction, RotationTimer};
    }
    RotationTimer = 0.0f;
    const Character* previous = prevEnemy.Get();
    if (previous != nullptr && !previous->IsDead) {
        // Restarting the routine on each call would keep pushing its end away, and the lost target
        // would be followed without limit.
        if (!Engine::Runtime::Current().Routines().IsRunning(preemptiveRoutine)) {
            preemptiveRoutine = StartRoutine(FollowUp());
        }
        return {Flat(LeadToward(*previous)), 1.0f};
    }
    prevEnemy.Reset();
    return {Vector3::Zero(), 1.0f};
}

} // namespace Development::Characters::RotationControllers
