/*
 * Links a particle effect to the shoot event of a weapon found among its parents, from the first
 * frame until it is destroyed.
 */
#include "game/weapons/MuzzleFlash.h"

#include "engine/render/ParticleEffect.h"
#include "game/weapons/Weapon.h"

namespace Development::Weapons {

void MuzzleFlash::OnFirstFrame()
{
    effect = GetComponent<Engine::ParticleEffect>();
    // Looked up once, so moving this object under another weapon later does not change which one
    // it hears.
    weapon = GetSceneObject()->GetComponentInParent<Weapon>();
    if (Weapon* heard = weapon.Get()) {
        heard->OnShoot.Add(this, &MuzzleFlash::OnShoot);
    }
}

void MuzzleFlash::OnDestroyed()
{
    if (Weapon* heard = weapon.Get()) {
        heard->OnShoot.Remove(this, &MuzzleFlash::OnShoot);
    }
}

void MuzzleFlash::OnShoot(Weapon*)
{
    if (Engine::ParticleEffect* flash = effect.Get()) {
        flash->Play(false); // its own effect: the walk over children would allocate every volley
    }
}

} // namespace Development::Weapons
