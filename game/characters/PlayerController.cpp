/*
 * Turns input and aim sources into one character's walking and facing. OnFrame picks the player or
 * the bot update; each fills MotionDirection, RotationDirection and rotationLerp and ends in
 * FinishFrame, which flattens both directions, keeps the aim timer and walks. OnAfterFrame then
 * turns the character with those same three values. OnCreated has to run first, because it fetches
 * the components the other steps use and subscribes to the event that later brings an aim source.
 */
#include "game/characters/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/render/Camera.h"
#include "game/characters/ButtonShootController.h"
#include "game/characters/Character.h"
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"
#include "game/characters/RotationControllers/TargetRotation.h"
#include "game/characters/ShootController.h"
#include "game/characters/SwipeShootController.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/CharacterMovementSpeedRepository.h"
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace Development::Characters {

using Engine::Vector3;
using Events::EventManager;
using RotationControllers::Rotation;

namespace {

bool IsZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

void PlayerController::OnCreated()
{
    maxSpeed = DefaultMaxSpeed;
    RotationControllers.clear();
    shootController = GetComponent<ShootController>();
    characterController = GetComponent<Engine::CharacterMotion>();
    character = GetComponent<Character>();
    EventManager::OnControllerInited.Add(this, &PlayerController::OnControllerInited);
}

void PlayerController::OnDestroyed()
{
    EventManager::OnControllerInited.Remove(this, &PlayerController::OnControllerInited);
}

void PlayerController::OnFirstFrame()
{
    // One speed serves every character; perks change it later through SetSpeed.
    if (const auto* speeds = Repositories::CharacterMovementSpeedRepository::Instance()) {
        // The tuned speed passes the same cap as in SetSpeed; without a repository CharacterSpeed
        // keeps the value it already has.
        CharacterSpeed = std::min(maxSpeed, speeds->GetMovementSpeed());
    }
}

void PlayerController::SetSpeed(float speed)
{
    CharacterSpeed = std::min(maxSpeed, speed);
}

void PlayerController::SetCamera(Engine::Camera* value)
{
    camera = value;
}

Engine::Camera* PlayerController::GetCamera() const
{
    return camera.Get();
}

Vector3 PlayerController::Velocity() const
{
    const Engine::CharacterMotion* motion = characterController.Get();
    return motion != nullptr ? motion->GetVelocity() : Vector3::Zero();
}

Vector3 PlayerController::VelocityOf(const Character& character)
{
    const auto* mover = character.GetComponent<PlayerController>();
    return mover != nullptr ? mover->Velocity() : Vector3::Zero();
}

IShootController* PlayerController::ShootControl() const
{
    const ShootController* shooting = shootController.Get();
    return shooting != nullptr ? shooting->GetShootControl() : nullptr;
}

void PlayerController::OnControllerInited(IShootController* controller)
{
    // The event also announces the controls of other characters, so the pointer comparison picks
    // out this character's own. ShootControl() must already return the new control when the event
    // is raised, or no aim source is added.
    if (controller == nullptr || controller != ShootControl()) {
        return;
    }
    Engine::SceneObject& self = *GetSceneObject();
    RotationControllers::IRotationController* source = nullptr;
    // A swipe control gets the assist that FaceWithSwipe looks up by type; other controls get the
    // source that faces an enemy.
    if (dynamic_cast<SwipeShootController*>(controller) != nullptr) {
        source = &self.AddComponent<RotationControllers::TargetRotation>();
    } else {
        source = &self.AddComponent<RotationControllers::LookAtEnemyRotation>();
    }
    AddRotationController(AimSource::OfComponent(source));
}

void PlayerController::OnFrame()
{
    // A player's character with a bot brain (self-play) walks as a bot does.
    const Character* self = character.Get();
    // A missing Character also takes the bot path, which needs no camera.
    if (self != nullptr && self->IsPlayer && !self->Bot) {
        UpdatePlayer();
    } else {
        UpdateBot();
    }
}

void PlayerController::UpdatePlayer()
{
    const Engine::Camera* view = camera.Get();
    // Without a camera FinishFrame is skipped too: nothing walks, and Turn goes on with the
    // directions of the last full update.
    if (view == nullptr) {
        return;
    }
    IInputController* input = InputController.Get();
    const Engine::Transform& frame = view->GetTransform();
    // A pitched camera gives the result a y part. FinishFrame drops it, and Move normalizes what
    // is left, so the pitch does not slow the walk.
    MotionDirection = input != nullptr ? frame.TransformDirection(input->GetMoveDirection()) : Vector3::Zero();
    RotationDirection = input != nullptr ? frame.TransformDirection(input->GetRotationDirection()) : Vector3::Zero();
    rotationLerp = FreeTurnLerp;
    IShootController* control = ShootControl();
    if (dynamic_cast<SwipeShootController*>(control) != nullptr) {
        FaceWithSwipe();
    } else if (dynamic_cast<ButtonShootController*>(control) != nullptr) {
        FaceWithButton();
    }
    FinishFrame();
}

void PlayerController::FaceWithSwipe()
{
    RotationControllers::TargetRotation* assist = FindTargetRotation();
    // The assist is asked even when the stick may win, and just once a frame: TakeFirstAimSource
    // below receives it as the source to skip.
    const std::optional<Rotation> answer =
        assist != nullptr ? std::optional<Rotation>(assist->GetRotationDirection()) : std::nullopt;
    if (NeedAimMagnetize(answer)) {
        // NeedAimMagnetize is true only for a present, non-zero answer, so the optional can be
        // read here without another check.
        RotationDirection = answer->Dir;
        rotationLerp = answer->Lerp;
    } else if (IsZero(RotationDirection)) {
        TakeFirstAimSource(assist);
    } else {
        // The aim stick rules: every source forgets what it was turning to.
        for (const AimSource& source : RotationControllers) {
            if (auto* rotation = source.Get()) {
                rotation->SetRotationDirection(Vector3::Zero());
            }
        }
        rotationLerp = AimStickLerp;
    }
}

void PlayerController::FaceWithButton()
{
    // Clearing first discards the input's rotation. If no source answers, the zero makes Turn fall
    // back to the walking direction.
    RotationDirection = Vector3::Zero();
    TakeFirstAimSource();
}

// The order of RotationControllers is the priority. Without an answer RotationDirection stays as
// the caller left it, which is the fallback: the walking direction for a bot, zero for the player.
void PlayerController::TakeFirstAimSource(const RotationControllers::IRotationController* skipped)
{
    rotationLerp = FreeTurnLerp;
    for (const AimSource& source : RotationControllers) {
        RotationControllers::IRotationController* rotation = source.Get();
        if (rotation == nullptr || rotation == skipped) {
            continue;
        }
        const Rotation answer = rotation->GetRotationDirection();
        // A not-a-number course is not zero, so it wins here; Rotate then ignores it and the
        // character keeps its present facing.
        if (!IsZero(answer.Dir)) {
            RotationDirection = answer.Dir;
            rotationLerp = answer.Lerp;
            return;
        }
    }
}

RotationControllers::TargetRotation* PlayerController::FindTargetRotation() const
{
    for (const AimSource& source : RotationControllers) {
        if (auto* assist = dynamic_cast<RotationControllers::TargetRotation*>(source.Get())) {
            return assist;
        }
    }
    return nullptr;
}

// The timer still holds the previous frame's total, because FinishFrame advances it after the
// facing is chosen. With frames of 0.1 s it reads 0, 0.1 and 0.2 on the first three aiming frames,
// so the assist takes over on the third.
bool PlayerController::NeedAimMagnetize(const std::optional<Rotation>& assist) const
{
    const ShootController* shooting = shootController.Get();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (weapon != nullptr && weapon->Name == WeaponNames::Colorado) {
        return false;
    }
    if (!assist.has_value() || IsZero(assist->Dir)) {
        return false;
    }
    return autoAimTimer > MagnetizeAfter;
}

void PlayerController::UpdateBot()
{
    IInputController* input = InputController.Get();
    const Vector3 move = input != nullptr ? input->GetMoveDirection() : Vector3::Zero();
    // A bot's input is taken in world axes, with no camera transform.
    MotionDirection = {move.x, 0.0f, move.z};
    RotationDirection = MotionDirection;
    rotationLerp = FreeTurnLerp;
    TakeFirstAimSource();
    FinishFrame();
}

void PlayerController::FinishFrame()
{
    RotationDirection.y = 0.0f;
    IShootController* control = ShootControl();
    if (control != nullptr && control->IsAiming()) {
        autoAimTimer += Engine::Time::DeltaTime();
    } else {
        // One frame without aiming restarts the count, so the aiming has to be uninterrupted.
        autoAimTimer = 0.0f;
    }
    MotionDirection.y = 0.0f;
    // This must follow the flattening, whose result it tests for zero, and precede Move, which
    // would otherwise take the first step with a factor of 0.
    SetAcceleration();
    Move(MotionDirection);
}

void PlayerController::SetAcceleration()
{
    if (IsZero(MotionDirection)) {
        acceleration = 0.0f;
        return;
    }
    if (acceleration < 1.0f) {
        // With Acceleration 8 and frames of 0.05 s the factor goes 0.4, 0.8, 1.0 (capped from
        // 1.2). At speed 5 the first step is 5 x 0.4 x 0.05 = 0.1 units.
        acceleration = std::min(1.0f, acceleration + Acceleration * Engine::Time::DeltaTime());
    }
}

void PlayerController::Move(Vector3 direction)
{
    const Vector3 heading = direction.Normalized();
    if (Engine::CharacterMotion* motion = characterController.Get()) {
        motion->Move(heading * (CharacterSpeed * acceleration * Engine::Time::DeltaTime()));
    }
    // Characters walk on the ground plane; a slide up a slope never lifts them.
    Engine::Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    if (position.y != 0.0f) {
        position.y = 0.0f;
        transform.SetPosition(position);
    }
}

void PlayerController::OnAfterFrame()
{
    Turn();
}

// After a shot the character keeps facing the shot for the hold time before
// it turns to where it walks.
void PlayerController::Turn()
{
    ShootController* shooting = shootController.Get();
    if (IsZero(RotationDirection)) {
        if (shooting == nullptr || shooting->CurrDelayForRotationAfterShot <= 0.0f) {
            Rotate(MotionDirection, rotationLerp);
        }
        return;
    }
    Rotate(RotationDirection, rotationLerp);
    if (shooting != nullptr) {
        // Facing an aim ends the hold, so the walking direction can take over in the first frame
        // without an aim.
        shooting->CurrDelayForRotationAfterShot = 0.0f;
    }
}

void PlayerController::Rotate(Vector3 direction, float lerp)
{
    if (IsZero(direction) || !direction.IsFinite()) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    // At a frame time of 0.02 s a lerp of 0.25 covers 0.02 x 0.25 x 100 = half of the blend, while
    // a lerp of 1 gives 2, clamped to the full turn.
    const float share = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * lerp * TurnRateScale);
    transform.SetRotation(
        Engine::Quaternion::Lerp(transform.GetRotation(), Engine::Quaternion::LookRotation(direction), share));
}

void PlayerController::OnDisabled()
{
    if (IShootController* control = ShootControl()) {
        control->SetIsAiming(false);
    }
    // No old walking direction is left behind for Turn; the acceleration and the aim timer keep
    // their values until the next FinishFrame.
    MotionDirection = Vector3::Zero();
}

} // namespace Development::Characters
