/*
 * Takes a weapon's projectiles from pool to slot to flight. OnCreated builds the pool, the first
 * frame ties its projectiles to the weapon and reserves more, and idle frames load empty slots.
 * Shoot only starts the shot delay and tells the shooter, which calls back into SpawnProjectile
 * for each launch; hits come back through ProjectileOnHit. `pool` stays null when the template
 * carries no Projectile, so the methods that draw on it test it first.
 */
#include "game/weapons/ProjectileWeapon.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/IInvisibility.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/WeaponProjectileSpeedRepository.h"
#include "game/weapons/IDestroyable.h"
#include "game/weapons/IShooter.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Development::Weapons {

namespace {

// A tuning typo must not fill the memory with projectiles.
constexpr long long MostPooledProjectiles = 256;

// Turns NaN, infinite and negative times into 0. A Force of 0, for example, makes Range / Force
// infinite, or NaN when the range is 0 too.
float Sanitized(float seconds)
{
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

} // namespace

void ProjectileWeapon::OnCreated()
{
    Weapon::OnCreated();
    const Engine::SceneObject* source = ProjectileTemplate.Get();
    Projectile* original = source != nullptr ? source->GetComponent<Projectile>() : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning(Engine::Format("Weapon \"{}\" has no projectile template with a Projectile", Name));
    }
    Shooter = GetComponent<IShooter>();
    if (original != nullptr) {
        pool = std::make_unique<Weapons::Pool<Projectile>>(*original, 1, Name + "Pool");
    }
    // One empty entry for each slot; FillProjectileSlots walks both lists by the same index.
    projectiles.assign(ProjectileSlots.size(), {});
}

void ProjectileWeapon::OnEnabled()
{
    Weapon::OnEnabled();
    // A loaded projectile has to be active: an inactive one counts as free in the pool, though its
    // slot still holds it.
    for (const auto& loaded : projectiles) {
        if (Projectile* projectile = loaded.Get()) {
            projectile->GetSceneObject()->SetActive(true);
        }
    }
}

void ProjectileWeapon::OnFirstFrame()
{
    Weapon::OnFirstFrame();
    if (const auto* speeds = Repositories::WeaponProjectileSpeedRepository::Instance()) {
        // The speed stored under the weapon's name replaces the editor's `force`. It has to be
        // read before currentForce is taken from Force() below.
        force = static_cast<float>(speeds->GetWeaponProjectileSpeed(Name));
    }
    if (IShooter* shooter = Shooter.Get()) {
        shooter->SetWeapon(*this, GetBarrel());
    }
    currentForce = Force();
    if (pool == nullptr) {
        return;
    }
    // Projectiles already in the pool are set up here. Later ones are set up by the handler
    // subscribed next, which has to be in place before ReserveProjectiles asks the pool for more.
    for (const auto& pooled : pool->GetPool()) {
        if (Projectile* projectile = pooled.Get()) {
            SetProjectile(*projectile);
        }
    }
    pool->OnObjectAdded.Add(this, &ProjectileWeapon::OnProjectileAdded);
    ReserveProjectiles();
}

void ProjectileWeapon::ReserveProjectiles()
{
    if (pool == nullptr) {
        return;
    }
    // A back shot adds one projectile to each bullet and side shots add two. With both, a holder
    // of 6 and 2 slots, that is 4 * 6 + 2 = 26. The sum is kept in long long and capped before it
    // is cast to int.
    const long long perBullet = 1 + (BackShot ? 1 : 0) + (SideShot ? 2 : 0);
    const long long wanted =
        perBullet * std::max(MaxBulletsInHolder, 1) + static_cast<long long>(ProjectileSlots.size());
    pool->Reserve(static_cast<int>(std::min<long long>(wanted, MostPooledProjectiles)));
}

void ProjectileWeapon::OnFrame()
{
    if (CurrentShotDelay > 0.0f) {
        CurrentShotDelay -= Engine::Time::DeltaTime();
    }
    // During a volley the slots are left to the shooter, which has its own way to refill them.
    if (!IsReloading() && !IsShooterShooting()) {
        FillProjectileSlots(DisplayProjectileInSlots);
    }
}

void ProjectileWeapon::OnDestroyed()
{
    Weapon::OnDestroyed();
    if (pool == nullptr) {
        return;
    }
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // A projectile in flight has no parent, so destroying the holder or the weapon would not take
    // it along; each one is destroyed by itself.
    for (const auto& pooled : pool->GetPool()) {
        if (Projectile* projectile = pooled.Get()) {
            runtime.Destroy(*projectile->GetSceneObject());
        }
    }
    if (Engine::SceneObject* holder = pool->Parent.Get()) {
        runtime.Destroy(*holder);
    }
}

bool ProjectileWeapon::IsShooterShooting() const
{
    const IShooter* shooter = Shooter.Get();
    return shooter != nullptr && shooter->IsShooting();
}

float ProjectileWeapon::VerticalGravity() const
{
    // The first pooled projectile stands for all of them, as they are made from one template. Its
    // fall is the engine's gravity, if its body uses that, plus its own Gravity.
    const Projectile* first = pool != nullptr ? pool->First() : nullptr;
    if (first == nullptr) {
        return 0.0f;
    }
    const Engine::Rigidbody* body = first->Rigidbody.Get();
    const float engine = body != nullptr && body->UseGravity ? Engine::Physics::GetGravity().y : 0.0f;
    return engine + first->Gravity.y;
}

float ProjectileWeapon::Force() const
{
    if (!Throwing) {
        return force;
    }
    // The range on level ground is v² sin(2a) / g, solved here for v. Range 20, angle 45 and
    // gravity -10 give sqrt(|20 * -10 / 1|), about 14.1. fabs is needed because downward gravity
    // is negative.
    const float sine = std::sin(2.0f * ShotAngle * Engine::Mathf::Deg2Rad);
    const float landing = std::sqrt(std::fabs(range * VerticalGravity() / sine));
    // Straight up or flat there is no landing speed; the editor speed stands.
    return std::isfinite(landing) ? landing : force;
}

void ProjectileWeapon::SetCurrentForce(float value)
{
    currentForce = std::min(value, Force());
}

void ProjectileWeapon::Shoot()
{
    if (CantShoot()) {
        return;
    }
    CurrentShotDelay = ShotDelay;
    if (IShooter* shooter = Shooter.Get()) {
        shooter->Shoot();
    }
    Characters::IInvisibility* hiding = OwnerInvisibility();
    // The interface does not tell whether it is enabled, so the component behind it is asked, and
    // only an enabled one hears of the shot. A null `hiding` casts to null and is skipped.
    const auto* hidingComponent = dynamic_cast<const Engine::Component*>(hiding);
    if (hidingComponent != nullptr && hidingComponent->IsActiveAndEnabled()) {
        hiding->OnShoot();
    }
}

void ProjectileWeapon::SpawnProjectile(const Engine::Vector3& direction)
{
    Projectile* projectile = GetProjectile();
    if (projectile == nullptr) {
        return;
    }
    // Has to come before the push below, because it makes the body dynamic and clears its
    // velocity.
    ActivateProjectile(*projectile);
    if (!Throwing) {
        // The limit uses the full Force while the launch uses currentForce, so a weaker shot falls
        // short: at Range 30 and Force 20 it lasts 1.5 seconds, in which a currentForce of 10
        // covers only 15.
        projectile->ControlProjectileRange(Throwing, Force(), ShotAngle, Range());
    }
    projectile->ApplyProjectileSize(projectile->GetProjectileSize());
    if (Engine::Rigidbody* body = projectile->Rigidbody.Get()) {
        // VelocityChange leaves mass out, so with a unit `direction` the launch speed is
        // currentForce itself.
        body->AddForce(direction * currentForce, Engine::ForceMode::VelocityChange);
    }
}

Projectile* ProjectileWeapon::GetProjectile()
{
    // Without slots a projectile comes straight from the pool and is moved to the barrel; a loaded
    // one starts from where its slot holds it.
    if (ProjectileSlots.empty()) {
        Projectile* projectile = pool != nullptr ? pool->GetObject() : nullptr;
        if (projectile != nullptr && GetBarrel() != nullptr) {
            projectile->GetTransform().SetPosition(GetBarrel()->GetPosition());
        }
        return projectile;
    }
    for (auto& loaded : projectiles) {
        if (Projectile* projectile = loaded.Get()) {
            // The entry is emptied as the projectile is handed out, so that the next fill sees a
            // free slot.
            loaded.Reset();
            return projectile;
        }
    }
    return nullptr;
}

void ProjectileWeapon::ActivateProjectile(Projectile& projectile)
{
    // Having no parent is what marks a projectile as flying; EndFlightAfter relies on it.
    projectile.GetTransform().SetParent(nullptr);
    projectile.Velocity = currentForce;
    projectile.SetRenderer(true);
    projectile.SetParticleSystemsState(true);
    projectile.SetActive(true);
    Engine::Collider* own = OwnerCollider();
    if (own != nullptr && projectile.Collider.Get() != nullptr) {
        // Keeps the shot from striking the owner who fires it.
        Engine::Physics::IgnoreCollision(*projectile.Collider, *own, true);
    }
    if (Engine::Rigidbody* body = projectile.Rigidbody.Get()) {
        body->SetIsKinematic(false);
        // A reused body may still carry the speed and spin of its last flight, which would add to
        // the new launch.
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
}

void ProjectileWeapon::FillProjectileSlots(bool enableRenderer)
{
    if (pool == nullptr) {
        return;
    }
    for (size_t i = 0; i < ProjectileSlots.size() && i < projectiles.size(); ++i) {
        Engine::SceneObject* slot = ProjectileSlots[i].Get();
        // A slot that still holds a projectile is passed over, so calling this every frame only
        // fills the gaps.
        if (projectiles[i].Get() != nullptr || slot == nullptr) {
            continue;
        }
        Projectile* projectile = pool->GetObject();
        if (projectile == nullptr) {
            return;
        }
        // Physics goes off before the projectile is placed, so that its body follows the slot
        // instead of falling or colliding.
        projectile->SetActive(false);
        Engine::Transform& transform = projectile->GetTransform();
        transform.SetParent(&slot->GetTransform(), false);
        transform.SetLocalPosition(Engine::Vector3::Zero());
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        projectile->SetRenderer(enableRenderer);
        projectile->SetParticleSystemsState(false);
        projectiles[i] = projectile;
    }
}

void ProjectileWeapon::SetProjectile(Projectile& projectile)
{
    projectile.OnHit.Add(this, &ProjectileWeapon::ProjectileOnHit);
    // This reaches more than the Projectile: a Puddle on the same object is an IOwnedBy too, and
    // looks for its pool only once it has an owner.
    for (IOwnedBy* owned : projectile.GetSceneObject()->GetComponentsInChildren<IOwnedBy>(true)) {
        owned->SetOwner(GetOwner());
    }
    // Sized and in the physics world already, as after a flight: its first
    // flight then costs what every later one does.
    projectile.ApplyProjectileSize(projectile.GetProjectileSize());
    Engine::Physics::EnterWorldAhead(*projectile.GetSceneObject());
}

void ProjectileWeapon::ProjectileOnHit(Projectile*, Engine::SceneObject* target, const Engine::Contact& contact)
{
    if (target != nullptr && target->CompareTag(Tags::DestroyableObject)) {
        if (IDestroyable* prop = target->GetComponent<IDestroyable>()) {
            // Destroyable props take double damage. Doubling in long long and capping at INT_MAX
            // keeps a very large damage from overflowing int.
            prop->ApplyDamage(static_cast<int>(std::min<long long>(2LL * Damage(), INT_MAX)));
        }
    }
    OnHit.Raise(this, target, contact.FirstPoint().Position);
}

float ProjectileWeapon::FlightTime(const Projectile& projectile) const
{
    // A throw is timed up and back down to launch height: Force 10, angle 30 and gravity 10 give 2
    // * 10 * 0.5 / 10 = 1 second.
    if (Throwing) {
        const float rise = std::sin(ShotAngle * Engine::Mathf::Deg2Rad);
        return Sanitized(2.0f * Force() * rise / projectile.Gravity.Magnitude());
    }
    return Sanitized(Range() / Force());
}

void ProjectileWeapon::ControlProjectileRange(Projectile& projectile)
{
    StartRoutine(EndFlightAfter(Engine::Ref<Projectile>(&projectile), FlightTime(projectile)));
}

Engine::Routine ProjectileWeapon::EndFlightAfter(Engine::Ref<Projectile> projectile, float seconds)
{
    co_await Engine::WaitSeconds{seconds};
    // Asked again after the wait, since the projectile may be gone by then. One that has a parent
    // again sits in a slot and must not be switched off.
    Projectile* flying = projectile.Get();
    if (flying != nullptr && flying->GetTransform().GetParent() == nullptr) {
        flying->GetSceneObject()->SetActive(false);
    }
}

float ProjectileWeapon::ReloadStep() const
{
    // The reload time is split over the steps that fill an empty holder: 3 seconds, 6 bullets and
    // 2 a step give 3 / (6 / 2) = 1 second.
    const float step = reloadTime / (static_cast<float>(MaxBulletsInHolder) / static_cast<float>(projectileCount));
    // A magazine or a count of 0 gives no steps: one step of the whole reload.
    return std::isfinite(step) && step > 0.0f ? step : reloadTime;
}

Engine::Routine ProjectileWeapon::Reload()
{
    CurrentReloadTime = reloadTime;
    const float step = ReloadStep();
    // Ends on whichever comes first, the time or a full holder: with 4 of 6 bullets left and 2 a
    // step, one step is enough.
    while (CurrentReloadTime > 0.0f && currentBulletsInHolder < MaxBulletsInHolder) {
        co_await Engine::WaitSeconds{step};
        CurrentReloadTime -= step;
        SetCurrentBulletsInHolder(currentBulletsInHolder + projectileCount);
    }
    InitDefaultBulletsAmount();
    // A reload that ends early on a full holder still has time left over, which is cleared here.
    CurrentReloadTime = 0.0f;
    FinishReload();
}

} // namespace Development::Weapons
