#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/PlayerShootCourse.h"
#include "game/characters/RotationControllers/IRotationController.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Development::Characters {
class AimLine;
class Character;
class PlayerController;
class ShootController;
} // namespace Development::Characters

namespace Development::Characters::RotationControllers {

// The player's aim assist with the swipe control. While the player aims it
// locks onto the nearest enemy within a narrow cone around the aim stick and
// keeps it while it stays alive, visible and in range; the lock grows
// stronger with time (a faster turn), and after LeadAfter of lock strength the
// facing leads the target. A living target that is lost is followed for a
// moment longer. It also steers the aim indicator onto a long-held target.
class TargetRotation : public Engine::ComponentOf<TargetRotation>, public IRotationController {
public:
    static constexpr float ConeAngle = 17.0f;
    // Lock strength gained per second of lock; it is also the turning rate.
    static constexpr float LockGrowth = 0.1f;
    static constexpr float LeadAfter = 0.2f;
    static constexpr float FollowLostTarget = 0.1f; // seconds

    // The locked target.
    Engine::Ref<Character> Enemy;
    float RotationTimer = 0.0f;

    Rotation GetRotationDirection() override;
    // The aim stick overrides the assist by itself; nothing to forget here.
    void SetRotationDirection(Engine::Vector3) override {}

    // Whether `target` lies less than `angle` degrees off `aimDir` as seen from
    // this character (a direction of no length counts as on target).
    bool TargetInAim(const Engine::Transform& target, Engine::Vector3 aimDir, float angle) const;
    Engine::Vector3 GetAimDirection() const { return aimDir; }
    Character* GetPreviousEnemy() const { return prevEnemy.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    Engine::Routine Track();
    Engine::Routine FollowUp();

private:
    void SteerAimLine();
    Engine::Vector3 ReadAimDirection() const;
    Character* NearestCandidate();
    bool StillLocked(float distance) const;
    float DistanceTo(const Character& target) const;
    Engine::Vector3 LeadToward(const Character& target) const;
    bool IsAiming() const;

    Engine::Ref<ShootController> shootController;
    Engine::Ref<PlayerController> playerController;
    PlayerShootCourse calculateShootCourse;
    Engine::Ref<AimLine> aimLine;
    Engine::Ref<Character> prevEnemy;
    Engine::RoutineHandle preemptiveRoutine;
    Engine::RoutineHandle rotateRoutine;
    float angle = ConeAngle;
    Engine::Vector3 aimDir;
    std::vector<Character*> candidates;
};

} // namespace Development::Characters::RotationControllers
