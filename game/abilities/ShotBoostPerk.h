#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/abilities/ActivePerk.h"

#include <vector>

namespace Development::Weapons {
class Projectile;
class ProjectileWeapon;
} // namespace Development::Weapons

namespace Development::Abilities {

// Bigger, stronger shots for a while, on the weapon in hand: its damage (and
// its blasts') times damageMultiplier, every projectile of its pool
// projectileScaleMultiplier times its size with a glow, projectiles the pool
// makes meanwhile too. Projectiles in hand or in the weapon's slots change
// size at once; those in flight keep the size they left with. The end gives
// every projectile back its size from before (exactly, unless something else
// changed it meanwhile) and the multiplier 1.
class ShotBoostPerk : public Engine::ComponentOf<ShotBoostPerk, ContinuousActivePerk> {
public:
    float damageMultiplier = 1.5f;
    float projectileScaleMultiplier = 1.5f;
    Engine::Ref<Engine::SceneObject> vfxTemplate;

    template <class F>
    static void Fields(F& f)
    {
        ContinuousActivePerk::Fields(f);
        f("damageMultiplier", &ShotBoostPerk::damageMultiplier);
        f("projectileScaleMultiplier", &ShotBoostPerk::projectileScaleMultiplier);
        f("vfxTemplate", &ShotBoostPerk::vfxTemplate);
    }

    std::string_view GetName() const override { return "Shot Boost"; }
    Engine::Routine StartPerkProcess(Characters::Character& player) override;
    void StopPerkProcess(Characters::Character& player) override;
    // The remote Shot Boost value and scale while their repositories are live,
    // the asset's otherwise.
    float GetDamageMultiplier() const;
    float GetScaleMultiplier() const;

    // A projectile the boosted weapon's pool just made.
    void OnProjectileAdded(Weapons::Projectile* projectile);

protected:
    std::optional<AbilityName> TunedAs() const override { return AbilityName::ShotBoost; }

private:
    struct Boosted {
        Engine::Ref<Weapons::Projectile> Projectile;
        Engine::Vector3 SizeBefore;
        Engine::Vector3 SizeBoosted;
    };

    void Boost(Weapons::Projectile& projectile);
    void Unboost(const Boosted& boosted);
    void ShowSize(Weapons::Projectile& projectile) const;

    Engine::Ref<Weapons::ProjectileWeapon> weapon;
    std::vector<Boosted> boosted;
    float scale = 1.0f;
};

} // namespace Development::Abilities
