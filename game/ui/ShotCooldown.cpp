/*
 * Each frame copies the reload state of the weapon held by the ShootController above this object
 * into a ring image: how far it is filled and whether it takes touches. Without a weapon the ring
 * is empty and lets touches through.
 */
#include "game/ui/ShotCooldown.h"

#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace Development::Ui {

void ShotCooldown::OnCreated()
{
    if (!image) {
        image = GetComponent<Engine::Image>();
    }
    shootController = GetSceneObject()->GetComponentInParent<Characters::ShootController>();
}

float ShotCooldown::Fill(float remainingReload, float reloadTime)
{
    // Negated so that a NaN reload time also gives 0. With 0.5 seconds left of 2 the fill is 0.25.
    if (!(reloadTime > 0.0f) || !std::isfinite(remainingReload)) {
        return 0.0f;
    }
    return std::clamp(remainingReload / reloadTime, 0.0f, 1.0f);
}

void ShotCooldown::OnFrame()
{
    Engine::Image* ring = image.Get();
    const Characters::ShootController* shooting = shootController.Get();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (ring == nullptr) {
        return;
    }
    ring->FillAmount = weapon != nullptr ? Fill(weapon->CurrentReloadTime, weapon->ReloadTime()) : 0.0f;
    ring->RaycastTarget = weapon != nullptr && weapon->CantShoot();
}

} // namespace Development::Ui
