/*
 * Draws a ground decal that shows where a weapon will fire. On the first frame it finds the
 * shooter, sizes itself and leaves the hierarchy; from then on OnAfterFrame sets the direction,
 * places the indicator, sizes it, and shows and tints it. The size methods store an offset and a
 * tilt, which Size then applies to the decal.
 */
#include "game/characters/AimLine.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/MultipleRowsShooter.h"
#include "game/weapons/ProjectileWeapon.h"

namespace Development::Characters {

using Engine::Vector3;

void AimLine::Steer(const Vector3& eulerDegrees)
{
    Rotation = eulerDegrees;
    steeredFrame = Engine::Time::FrameCount();
}

namespace {

constexpr size_t MostHitsAlongTheLine = 32;

} // namespace

// The shooter must be found before Size, which reads it, and before the detaching, after which the
// root would be the indicator itself.
void AimLine::OnFirstFrame()
{
    shootController = GetTransform().GetRoot().GetSceneObject().GetComponent<ShootController>();
    // Sets the bit of each layer except Projectile, so shots in flight do not shorten the line.
    obstacleMask = ~(1 << Engine::LayerNames::Index("Projectile"));
    // Room for a crowd along the line, so that the ray needs no more in a fight.
    hits.reserve(MostHitsAlongTheLine);
    Size();
    GetTransform().SetParent(nullptr);
}

void AimLine::OnAfterFrame()
{
    ShootController* shooting = shootController.Get();
    if (shooting == nullptr) {
        // Detached from its character, it goes when the character goes.
        Engine::Destroy(*GetSceneObject());
        return;
    }
    IShootController* control = shooting->GetShootControl();
    if (control == nullptr) {
        return;
    }
    const Weapons::Weapon* weapon = shooting->CurrentWeapon.Get();
    if (weapon != nullptr && weapon->Name == WeaponNames::Colorado) {
        SetEnabled(false);
    }
    // Steer stamps the frame number, so a steered direction lasts for that frame only. With no
    // call in this frame, the shooter's facing overwrites Rotation.
    if (steeredFrame != Engine::Time::FrameCount()) {
        Rotation = shooting->GetTransform().GetEulerAngles();
    }
    // Place comes before Size because the ray that measures a single line follows the rotation set
    // here.
    Place();
    Size();
    Show(control->IsAiming());
    if (Engine::Decal* decal = projector.Get()) {
        decal->Color = weapon != nullptr && weapon->IsReloading() ? CantShootColor : CanShootColor;
    }
}

void AimLine::OnDisabled()
{
    Show(false);
}

void AimLine::Show(bool shown) const
{
    if (Engine::SceneObject* visible = aimLine.Get(); visible != nullptr && visible->IsActiveSelf() != shown) {
        visible->SetActive(shown);
    }
}

// Only weapons that fire their projectiles in rows are sized.
void AimLine::Size()
{
    const ShootController* shooting = shootController.Get();
    const Weapons::ProjectileWeapon* weapon = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    const auto* rows =
        weapon != nullptr ? dynamic_cast<const Weapons::MultipleRowsShooter*>(weapon->Shooter.Get()) : nullptr;
    if (rows == nullptr) {
        return;
    }
    // A count of one or less is drawn as a single line.
    if (weapon->GetProjectileCount() >= 2) {
        SizeSpread(*weapon, rows->Angle);
    } else {
        SizeSingleLine(*weapon);
    }
    if (Engine::Decal* decal = projector.Get()) {
        decal->GetTransform().SetLocalPosition({0.0f, 0.0f, forwardOffset});
        decal->GetTransform().SetLocalEulerAngles(tilt);
    }
}

void AimLine::SizeSpread(const Weapons::ProjectileWeapon& weapon, float angle)
{
    Engine::Decal* decal = projector.Get();
    if (decal == nullptr) {
        return;
    }
    decal->Shape = ShotgunTexture;
    decal->Size = weapon.Range() * ShotgunRangeRatio;
    decal->Aspect = angle * static_cast<float>(weapon.GetProjectileCount() - 1) * AngleRatio;
    forwardOffset = decal->Size * OffsetRatio;
    tilt = {90.0f, 0.0f, 0.0f};
}

void AimLine::SizeSingleLine(const Weapons::ProjectileWeapon& weapon)
{
    Engine::Decal* decal = projector.Get();
    if (decal == nullptr) {
        return;
    }
    const float length = DistanceToObstacle(weapon.Range());
    decal->Shape = RifleTexture;
    decal->Aspect = length * RifleRangeRatio;
    decal->Size = RifleSize;
    // Half the length centres the decal between the shooter and the far end, and the other terms
    // correct it. For a length of 11 that is 5.5 - 0.66 - 0.41 + 0.4 = 4.83, with an aspect of
    // 25.3.
    forwardOffset = length * 0.5f + length * (-0.66f) / 11.0f + (length / 11.0f) * (-0.41f) + RayHeight;
    tilt = {90.0f, -90.0f, 0.0f};
}

// Along the indicator's direction, through triggers and projectiles, past
// the shooter's own capsule (the ray starts inside it).
float AimLine::DistanceToObstacle(float range)
{
    const ShootController* shooting = shootController.Get();
    // A range of zero or less comes back unchanged, without a ray.
    if (shooting == nullptr || range <= 0.0f) {
        return range;
    }
    const Character* owner = shooting->GetCharacter();
    const Engine::Collider* own = owner != nullptr ? owner->Collider.Get() : nullptr;
    const Vector3 origin = shooting->GetTransform().GetPosition() + Vector3::Up() * RayHeight;
    Engine::Physics::RaycastAll(origin, GetTransform().Forward(), hits, range, obstacleMask,
                                Engine::QueryTriggers::Ignore);
    for (const Engine::RaycastHit& hit : hits) {
        if (hit.HitCollider != own) {
            return hit.Distance;
        }
    }
    // Nothing was hit but the shooter's own collider, if that, so the line keeps its full range.
    return range;
}

void AimLine::Place()
{
    const ShootController* shooting = shootController.Get();
    const Vector3 shooter = shooting->GetTransform().GetPosition();
    // Only x and z follow the shooter; the height is fixed, whatever the shooter's own.
    GetTransform().SetPositionAndRotation({shooter.x, ProjectorHeight, shooter.z}, Engine::Quaternion::Euler(Rotation));
}

} // namespace Development::Characters
