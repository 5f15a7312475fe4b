#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A simple emitter of soft round particles, simulated in world space each
// frame: muzzle flashes, hits, explosions, pickups. A cycle lasts Duration
// seconds; a Burst leaves at its start and Rate per second through it. Its
// random numbers are its own, so effects never shift the game's random stream.
class ParticleEffect : public RenderComponent<ParticleEffect> {
public:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0.0f;
        float Lifetime = 1.0f;
    };

    float Duration = 1.0f;
    bool Looping = false;
    bool PlayOnEnable = true;
    int Burst = 10;
    float Rate = 0.0f;
    float Lifetime = 0.6f;
    float Speed = 2.0f;
    float Spread = 30.0f; // degrees around the object's up
    float StartSize = 0.3f;
    float EndSize = 0.0f;
    Color StartColor = Color::White();
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float Gravity = 0.0f; // pull down, units per second squared
    int MaxParticles = 64;

    template <class F>
    static void Fields(F& f)
    {
        f("Duration", &ParticleEffect::Duration);
        f("Looping", &ParticleEffect::Looping);
        f("PlayOnEnable", &ParticleEffect::PlayOnEnable);
        f("Burst", &ParticleEffect::Burst);
        f("Rate", &ParticleEffect::Rate);
        f("Lifetime", &ParticleEffect::Lifetime);
        f("Speed", &ParticleEffect::Speed);
        f("Spread", &ParticleEffect::Spread);
        f("StartSize", &ParticleEffect::StartSize);
        f("EndSize", &ParticleEffect::EndSize);
        f("StartColor", &ParticleEffect::StartColor);
        f("EndColor", &ParticleEffect::EndColor);
        f("Gravity", &ParticleEffect::Gravity);
        f("MaxParticles", &ParticleEffect::MaxParticles);
    }

    // Starts a cycle (again), with the effects on active children.
    void Play(bool withChildren = true);
    // Ends emission; particles in the air live out their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    // Emitting: from Play until Stop, or the end of a cycle that does not loop.
    bool IsPlaying() const { return playing; }
    // Emitting or with particles still in the air.
    bool IsAlive() const { return playing || !particles.empty(); }
    float GetDuration() const { return Duration; }
    const std::vector<Particle>& Particles() const { return particles; }

    void Simulate(float deltaSeconds);
    void AppendDraws(std::vector<ParticleDraw>& draws) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Emit(int count);
    float NextUnit();

    std::vector<Particle> particles;
    float elapsed = 0.0f;
    float emissionDebt = 0.0f;
    bool playing = false;
    std::uint32_t randomState = 0x9E3779B9u;
};

} // namespace Engine
