/*
 * Fires a fixed set of boomerangs that come back, instead of using up projectiles. Idle frames add
 * one to the pool until the set is complete, and SetProjectile records each in `boomerangs`. A
 * shot takes the first one not flying, and its return gives the bullet back through
 * OnReturnedToParent.
 */
#include "game/weapons/Rang.h"

#include "engine/physics/Contact.h"
#include "game/shell/Extension.h"
#include "game/shell/WeaponNames.h"

namespace Development::Weapons {

void Rang::OnCreated()
{
    ProjectileWeapon::OnCreated();
    boomerangs.clear();
}

void Rang::OnEnabled()
{
    ProjectileWeapon::OnEnabled();
    // Whatever was out when the weapon went away is back in hand.
    for (const auto& entry : boomerangs) {
        if (Boomerang* boomerang = entry.Get()) {
            boomerang->ReturnToParent();
        }
    }
}

Engine::Routine Rang::Reload()
{
    // Ends at once and adds no bullets; they come back with the boomerangs.
    co_return;
}

int Rang::OwnedCount() const
{
    int owned = 0;
    for (const auto& entry : boomerangs) {
        // Entries whose boomerang was destroyed stay in the list but do not count, so a
        // replacement gets made.
        owned += entry.Get() != nullptr ? 1 : 0;
    }
    return owned;
}

Boomerang* Rang::FirstInHand() const
{
    for (const auto& entry : boomerangs) {
        if (Boomerang* boomerang = entry.Get(); boomerang != nullptr && !boomerang->IsFlying()) {
            return boomerang;
        }
    }
    return nullptr;
}

bool Rang::CantShoot() const
{
    return ProjectileWeapon::CantShoot() || FirstInHand() == nullptr;
}

Projectile* Rang::GetProjectile()
{
    // Nothing is taken off the list: once launched it counts as flying, and the next call passes
    // over it.
    return FirstInHand();
}

void Rang::FillProjectileSlots(bool)
{
    if (pool != nullptr && OwnedCount() < MaxBulletsInHolder) {
        // Adding to the pool raises OnObjectAdded, which leads to SetProjectile, and there the set
        // grows.
        pool->AddObjectToPool(true);
    }
}

void Rang::SetProjectile(Projectile& projectile)
{
    if (auto* boomerang = dynamic_cast<Boomerang*>(&projectile)) {
        boomerang->SetRicochetState(true);
        boomerang->SetParent(GetBarrel());
        boomerang->OnReturnedToParent.Add(this, &Rang::OnReturnedToParent);
        boomerangs.emplace_back(boomerang);
    }
    ProjectileWeapon::SetProjectile(projectile);
}

void Rang::ControlProjectileRange(Projectile& projectile)
{
    // Passes false whatever Throwing says, so a boomerang is always limited as a straight shot.
    projectile.ControlProjectileRange(false, Force(), ShotAngle, Range());
}

void Rang::ProjectileOnHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact)
{
    auto* boomerang = dynamic_cast<Boomerang*>(projectile);
    const bool hitCombatant = target != nullptr && target->CompareTag(Tags::Player);
    // On the way back any touch sends it to its parent; on the way out only a target tagged Player
    // does.
    if (boomerang != nullptr && (boomerang->IsReturning || hitCombatant)) {
        boomerang->ReturnToParent();
    }
    ProjectileWeapon::ProjectileOnHit(projectile, target, contact);
}

// Caught at the size it is launched at now: boosted while a shot boost runs,
// its own size once the boost has ended.
void Rang::OnReturnedToParent(Boomerang* boomerang)
{
    Extension::SetGlobalScale(boomerang->GetTransform(), boomerang->GetProjectileSize());
    SetCurrentBulletsInHolder(CurrentBulletsInHolder() + 1);
}

} // namespace Development::Weapons
