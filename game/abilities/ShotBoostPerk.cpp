/*
 * Boosts the weapon held at the trigger and undoes exactly that later. The start sets the damage
 * multiplier, enlarges every projectile in the pool and subscribes to the pool for new ones. Each
 * enlarged projectile is recorded with its sizes before and after, and StopPerkProcess walks those
 * records to restore them.
 */
#include "game/abilities/ShotBoostPerk.h"

#include "game/abilities/AbilityEffect.h"
#include "game/abilities/repositories/AbilityScaleRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/weapons/ProjectileWeapon.h"

namespace Development::Abilities {

float ShotBoostPerk::GetDamageMultiplier() const
{
    const auto* values = Repositories::AbilityValueRepository::Instance();
    return values != nullptr ? values->GetValue(AbilityName::ShotBoost) : damageMultiplier;
}

float ShotBoostPerk::GetScaleMultiplier() const
{
    const auto* scales = Repositories::AbilityScaleRepository::Instance();
    return scales != nullptr ? scales->GetScale(AbilityName::ShotBoost) : projectileScaleMultiplier;
}

Engine::Routine ShotBoostPerk::StartPerkProcess(Characters::Character& player)
{
    const auto* shooting = player.GetComponent<Characters::ShootController>();
    Weapons::ProjectileWeapon* firing = shooting != nullptr ? shooting->GetProjectileWeapon() : nullptr;
    // Remembered so that the end restores this weapon, even if the player holds another one by
    // then.
    weapon = firing;
    if (firing == nullptr || firing->GetPool() == nullptr) {
        co_return;
    }
    firing->SetShotBoostMultiplier(GetDamageMultiplier());
    // Read once per activation, so projectiles added later grow by the same factor as the first
    // ones.
    scale = GetScaleMultiplier();
    boosted.clear();
    for (const auto& pooled : firing->GetPool()->GetPool()) {
        if (Weapons::Projectile* projectile = pooled.Get()) {
            Boost(*projectile);
        }
    }
    // Must be paired with the Remove in StopPerkProcess, or projectiles made after the end would
    // still be enlarged.
    firing->GetPool()->OnObjectAdded.Add(this, &ShotBoostPerk::OnProjectileAdded);
}

void ShotBoostPerk::OnProjectileAdded(Weapons::Projectile* projectile)
{
    if (projectile != nullptr) {
        Boost(*projectile);
    }
}

void ShotBoostPerk::Boost(Weapons::Projectile& projectile)
{
    const Engine::Vector3 before = projectile.GetProjectileSize();
    projectile.SetProjectileSize(before * scale);
    // The boosted size is read back from the projectile, so Unboost compares against what was
    // really stored.
    boosted.push_back({Engine::Ref<Weapons::Projectile>(&projectile), before, projectile.GetProjectileSize()});
    ShowSize(projectile);
    // Sized relative to the projectile, the glow grows and shrinks with it.
    AbilityEffect::Show(*projectile.GetSceneObject(), vfxTemplate.Get());
}

void ShotBoostPerk::StopPerkProcess(Characters::Character&)
{
    Weapons::ProjectileWeapon* firing = weapon.Get();
    if (firing != nullptr) {
        firing->SetShotBoostMultiplier(1.0f);
        if (firing->GetPool() != nullptr) {
            firing->GetPool()->OnObjectAdded.Remove(this, &ShotBoostPerk::OnProjectileAdded);
        }
    }
    for (const Boosted& entry : boosted) {
        Unboost(entry);
    }
    boosted.clear();
    weapon.Reset();
}

void ShotBoostPerk::Unboost(const Boosted& entry)
{
    Weapons::Projectile* projectile = entry.Projectile.Get();
    // A projectile destroyed during the boost has nothing to restore.
    if (projectile == nullptr) {
        return;
    }
    const Engine::Vector3 now = projectile->GetProjectileSize();
    // An untouched size returns to the saved value without rounding error. Otherwise only the
    // boost's share is taken off: 1 boosted to 1.5 and then changed to 2 ends at 1.5, keeping the
    // other change.
    projectile->SetProjectileSize(now == entry.SizeBoosted ? entry.SizeBefore
                                                           : now - (entry.SizeBoosted - entry.SizeBefore));
    ShowSize(*projectile);
    AbilityEffect::Hide(*projectile->GetSceneObject(), vfxTemplate.Get());
}

// In hand or in a slot the new size shows at once; in flight it shows from
// the next launch (or, for a boomerang, from its catch).
void ShotBoostPerk::ShowSize(Weapons::Projectile& projectile) const
{
    // A projectile with a parent counts as held; one without keeps its visible size for now.
    const bool held = projectile.GetTransform().GetParent() != nullptr;
    if (held && projectile.GetSceneObject()->IsActiveInHierarchy()) {
        projectile.ApplyProjectileSize(projectile.GetProjectileSize());
    }
}

} // namespace Development::Abilities
