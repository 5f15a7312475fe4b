/*
 * Restarts each particle effect under an object that is set to play on enable, and leaves the
 * others as they are.
 */
#include "game/weapons/EffectReplay.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace Development::Weapons {

void ReplayParticles(Engine::SceneObject& effect)
{
    effect.ForEachComponentInChildren<Engine::ParticleEffect>([](Engine::ParticleEffect& particles) {
        if (particles.PlayOnEnable) {
            particles.Stop(false, true);
            particles.Play(false);
        }
    });
}

} // namespace Development::Weapons
