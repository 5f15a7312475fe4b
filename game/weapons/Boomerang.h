#pragma once

#include "game/weapons/Projectile.h"

namespace Development::Weapons {

class Boomerang;

class BoomerangHandler : public Engine::Event<Boomerang*> {};

// The projectile of "Rang": flies out at a constant horizontal speed for
// Range / Force seconds, then homes back to the barrel and is caught within
// CatchDistance. It never returns to its pool as a free object: it is in hand
// (parented to the barrel, physics off), flying out, or returning.
class Boomerang : public Engine::ComponentOf<Boomerang, Projectile> {
public:
    static constexpr float CatchDistance = 0.5f;

    BoomerangHandler OnReturnedToParent;
    bool IsReturning = false;
    // The transform it returns to: the weapon's barrel.
    Engine::Ref<Engine::SceneObject> Parent;
    // Its model, set straight again when caught.
    Engine::Ref<Engine::SceneObject> Mesh;

    template <class F>
    static void Fields(F& f)
    {
        Projectile::Fields(f);
        f("Mesh", &Boomerang::Mesh);
    }

    bool IsFlying() const { return GetTransform().GetParent() == nullptr; }
    // Homes back from now on (once).
    void Return();
    void ReturnToParent();
    // In hand at `parent`: physics off, not returning, straight, shown, active.
    void SetParent(Engine::Transform* parent);
    void ControlProjectileRange(bool throwing, float force, float shotAngle, float range) override;

protected:
    void OnEnabled() override;
    void OnPhysicsStep() override;

private:
    Engine::Routine FlyOut(float seconds);
    Engine::Routine HomeBack();
    void StopReturning();

    Engine::RoutineHandle returning;
};

} // namespace Development::Weapons
