#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleEffect;
}

namespace Development::Weapons {

class Weapon;

// Plays its particle effect at every volley of the weapon above it.
class MuzzleFlash : public Engine::ComponentOf<MuzzleFlash> {
public:
    void OnShoot(Weapon* weapon);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::ParticleEffect> effect;
    Engine::Ref<Weapon> weapon;
};

} // namespace Development::Weapons
