/*
 * Previews a throw for the player: an arc from the barrel and a circle where it lands. OnCreated
 * gathers the visuals and the collision mask, and OnFirstFrame finds the holder and the weapon.
 * After each frame Preview turns stick deflection into force and velocity, DrawTrajectory lays out
 * the arc and records a landing in hit and landed, and PlaceCircle reads those, so that order
 * matters. When Preview declines, both visuals are hidden.
 */
#include "game/characters/AimToZone.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Decal.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/IInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/characters/ThrowMath.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <cmath>

namespace Development::Characters {

using Engine::Vector3;

namespace {

// The landing circle, a template beside the character templates.
constexpr const char* CircleResource = "Characters/CircleRadius";

// The share of the remaining distance covered this frame. The cap stops a long frame from
// overshooting: at a rate of 10, a frame of 0.02 s gives 0.2, while one of 0.2 s would give 2 and
// is held to 1.
float FollowShare()
{
    return std::min(1.0f, AimToZone::FollowRate * Engine::Time::DeltaTime());
}

} // namespace

void AimToZone::OnCreated()
{
    trajectory = GetSceneObject()->GetComponentInChildren<Engine::LineRenderer>(true);
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Without the template, circleRadius and projector stay empty; later uses test for that, so
    // the arc still works alone.
    if (const Engine::SceneObject* original = runtime.Templates().Find(CircleResource)) {
        Engine::SceneObject& circle = runtime.Instantiate(*original);
        circleRadius = &circle;
        projector = circle.GetComponentInChildren<Engine::Decal>(true);
    } else {
        Engine::Log::Warning(std::string("AimToZone: no \"") + CircleResource + "\" template; no landing circle");
    }
    mask = ComputeMask();
}

int AimToZone::ComputeMask() const
{
    int bits = 0;
    for (const std::string& name : LayerMask) {
        const int index = Engine::LayerNames::IndexOr(name, -1);
        // An unknown name is skipped, because shifting by a negative index is undefined. Layers at
        // 3 and 8 would give 8 + 256 = 264.
        if (index < 0) {
            Engine::Log::Warning("AimToZone: no layer named \"" + name + "\"");
            continue;
        }
        bits |= 1 << index;
    }
    return bits;
}

void AimToZone::OnDestroyed()
{
    // The circle is an instance created in OnCreated, so it is destroyed along with this
    // component.
    if (Engine::SceneObject* circle = circleRadius.Get()) {
        Engine::Destroy(*circle);
    }
}

void AimToZone::OnEnabled()
{
    SetAimLineShown(false);
}

void AimToZone::OnFirstFrame()
{
    weapon = GetComponent<Weapons::ProjectileWeapon>();
    const Weapons::ProjectileWeapon* own = weapon.Get();
    const Engine::SceneObject* owner = own != nullptr ? own->GetOwner() : nullptr;
    character = owner != nullptr ? owner->GetComponent<Character>() : nullptr;
    if (const Character* holder = character.Get()) {
        // The component's own weapon serves to find the holder. If the holder's ShootController
        // has a projectile weapon, that one replaces it for force, barrel and reload state.
        const ShootController* shooting = holder->GetComponent<ShootController>();
        if (shooting != nullptr && shooting->GetProjectileWeapon() != nullptr) {
            weapon = shooting->GetProjectileWeapon();
        }
    }
    // Until character is set above, SetAimLineShown finds no holder and does nothing, so an
    // earlier call from OnEnabled may have had no effect.
    SetAimLineShown(false);
    Hide();
    if (trajectory) {
        trajectory->SetPositionCount(PointsCount);
    }
    if (const Weapons::ProjectileWeapon* thrown = weapon.Get()) {
        projectile = ThrowMath::FirstProjectile(*thrown);
    }
}

// The thrown weapon's arc replaces the aim line while it is in hand.
void AimToZone::SetAimLineShown(bool shown) const
{
    const Character* holder = character.Get();
    Engine::SceneObject* aim = holder != nullptr ? holder->AimLine.Get() : nullptr;
    if (aim != nullptr && aim->IsActiveSelf() != shown) {
        aim->SetActive(shown);
    }
}

void AimToZone::OnDisabled()
{
    Hide();
    const Character* holder = character.Get();
    // A dead holder does not get the aim line back.
    if (holder != nullptr && !holder->IsDead) {
        SetAimLineShown(true);
    }
}

void AimToZone::OnAfterFrame()
{
    const Character* holder = character.Get();
    // Preview dereferences both the holder and the weapon without testing them, and relies on this
    // check.
    if (holder == nullptr || !holder->IsPlayer || weapon.Get() == nullptr) {
        return;
    }
    SetAimLineShown(false);
    Tint(weapon->IsReloading());
    if (!Preview()) {
        Hide();
    }
}

void AimToZone::Tint(bool reloading) const
{
    const Engine::Color color = reloading ? CantShootColor : CanShootColor;
    if (trajectory) {
        trajectory->Color = color;
    }
    if (projector) {
        projector->Color = color;
    }
}

bool AimToZone::Preview()
{
    const Character* holder = character.Get();
    const auto* mover = holder->GetComponent<PlayerController>();
    const ShootController* shooting = holder->GetComponent<ShootController>();
    IInputController* input = mover != nullptr ? mover->GetPlayerController() : nullptr;
    IShootController* control = shooting != nullptr ? shooting->GetShootControl() : nullptr;
    const float deflection = input != nullptr ? input->GetRotationDirection().Magnitude() : 0.0f;
    if (deflection < LeastDeflection || control == nullptr || !control->IsAiming()) {
        return false;
    }
    Weapons::ProjectileWeapon& thrown = *weapon.Get();
    // The deflection scales the weapon's force: 0.5 with a force of 20 sets 10.
    thrown.SetCurrentForce(deflection * thrown.Force());
    // Has to be set before DrawTrajectory, since PointAt reads it for each point.
    gravity = ThrowMath::Gravity(thrown);
    const Engine::Transform& body = holder->GetTransform();
    const float angle = thrown.ShotAngle * Engine::Mathf::Deg2Rad;
    // Adding the tangent of the angle to a level forward vector raises it by that angle. At 45
    // degrees the tangent is 1, so the forward and upward parts are equal.
    const Vector3 launch = (body.Forward() + Vector3::Up() * std::tan(angle)).Normalized();
    // The same velocity the launch gives (a change of velocity, whatever the mass).
    velocity = launch * thrown.CurrentForce();
    DrawTrajectory(velocity.Magnitude(), thrown.ShotAngle);
    PlaceCircle();
    return true;
}

Vector3 AimToZone::PointAt(float time, float speed, float angleRadians) const
{
    // Ballistic motion in the holder's frame, with z forward. At speed 10, 30 degrees, gravity 10
    // and time 0.5, the height is 2.5 - 1.25 = 1.25 and the distance about 4.33.
    const Vector3 local{0.0f, speed * std::sin(angleRadians) * time - 0.5f * gravity * time * time,
                        speed * std::cos(angleRadians) * time};
    const Weapons::ProjectileWeapon* thrown = weapon.Get();
    const Engine::Transform* barrel = thrown != nullptr ? thrown->GetBarrel() : nullptr;
    // With no barrel the arc starts from this object's own position.
    const Vector3 start = barrel != nullptr ? barrel->GetPosition() : GetTransform().GetPosition();
    return start + character->GetTransform().TransformDirection(local);
}

// The arc ends where it first meets something; points glide to new places
// instead of jumping, so the arc does not flicker while the aim moves.
void AimToZone::DrawTrajectory(float speed, float angleDegrees)
{
    Engine::LineRenderer* line = trajectory.Get();
    if (line == nullptr) {
        return;
    }
    // Restores the full count, which an earlier landing or Hide may have cut, before points are
    // read back.
    line->SetPositionCount(PointsCount);
    landed = false;
    const float angle = angleDegrees * Engine::Mathf::Deg2Rad;
    for (int i = 0; i < PointsCount; ++i) {
        const Vector3 target = PointAt(static_cast<float>(i) * TimeStep, speed, angle);
        const Vector3 stored = line->GetPosition(i);
        // A point at exactly zero counts as never placed and goes straight to its target, so it
        // does not glide in from the origin.
        const bool placed = stored.x != 0.0f || stored.y != 0.0f || stored.z != 0.0f;
        line->SetPosition(i, placed ? Vector3::Lerp(stored, target, FollowShare()) : target);
        // Tests the smoothed points, not the computed ones, so the landing matches the arc as
        // drawn.
        if (i > 0 && LandsBetween(line->GetPosition(i - 1), line->GetPosition(i))) {
            // Keeps the point past the contact: a hit between points 6 and 7 leaves eight points,
            // 0 to 7.
            line->SetPositionCount(i + 1);
            return;
        }
    }
}

bool AimToZone::LandsBetween(const Vector3& from, const Vector3& to)
{
    const Vector3 step = to - from;
    const float length = step.Magnitude();
    Engine::RaycastHit contact;
    // The length test comes first, so two equal points never lead to a division by zero.
    if (length <= 0.0f ||
        !Engine::Physics::Raycast(from, step / length, contact, length, mask, Engine::QueryTriggers::Ignore)) {
        return false;
    }
    hit = contact.Point;
    landed = true;
    return true;
}

void AimToZone::PlaceCircle()
{
    Engine::SceneObject* circle = circleRadius.Get();
    if (circle == nullptr) {
        return;
    }
    if (!landed) {
        // An arc that meets nothing has no landing point to mark.
        circle->SetActive(false);
        return;
    }
    circle->SetActive(true);
    Engine::Transform& place = circle->GetTransform();
    // The circle takes x and z from the contact but keeps a fixed height, so it does not follow
    // the surface that was hit.
    const Vector3 target{hit.x, CircleHeight, hit.z};
    const Vector3 current = place.GetPosition();
    const float distance = Vector3::Distance(current, target);
    // A far move is made at once; gliding is kept for distances up to CircleJump.
    if (distance > CircleJump) {
        place.SetPosition(target);
    } else if (distance > 0.0f) {
        place.SetPosition(Vector3::Lerp(current, target, FollowShare()));
    }
}

void AimToZone::Hide()
{
    if (Engine::SceneObject* circle = circleRadius.Get()) {
        circle->SetActive(false);
    }
    if (Engine::LineRenderer* line = trajectory.Get()) {
        line->SetPositionCount(0);
    }
}

} // namespace Development::Characters
