#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Weapons {

class Projectile;

// Spins a projectile's model about the vertical while the projectile flies
// (its collider is enabled only then).
class ObjectRotation : public Engine::ComponentOf<ObjectRotation> {
public:
    // Degrees per second.
    float Speed = 720.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &ObjectRotation::Speed);
    }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Projectile> projectile;
};

} // namespace Development::Weapons
