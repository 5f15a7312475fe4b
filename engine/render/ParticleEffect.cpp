/*
 * Emits, moves and ages particles, then turns them into sprites for the frame. Enabling may start
 * a cycle through Play, OnFrame advances it through Simulate, and AppendDraws reads the result.
 * Emission and particle life are separate: a finished cycle only stops new particles, while those
 * in the air go on until their own lifetime ends.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Room for every particle from the start: an effect made inactive for a pool
// allocates nothing when it first plays.
void ParticleEffect::OnCreated()
{
    particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0)));
}

void ParticleEffect::OnEnabled()
{
    // The base call puts the effect in the list that drawing walks.
    RenderComponent::OnEnabled();
    if (PlayOnEnable) {
        Play(false);
    }
}

void ParticleEffect::OnDisabled()
{
    // Clearing here keeps old particles from reappearing when the effect is enabled again.
    Stop(false, true);
    RenderComponent::OnDisabled();
}

void ParticleEffect::OnFrame()
{
    Simulate(Time::DeltaTime());
}

void ParticleEffect::Play(bool withChildren)
{
    if (withChildren && GetSceneObject() != nullptr) {
        // Passing false makes each effect start only itself, so nested effects are not restarted
        // repeatedly.
        GetSceneObject()->ForEachComponentInChildren<ParticleEffect>(
            [](ParticleEffect& effect) { effect.Play(false); });
        return;
    }
    // The room again, in case MaxParticles grew since.
    particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0)));
    playing = true;
    elapsed = 0.0f;
    emissionDebt = 0.0f;
    // Particles of an earlier cycle stay and count against MaxParticles, so a replay may emit less
    // than Burst.
    Emit(Burst);
}

void ParticleEffect::Stop(bool withChildren, bool clear)
{
    if (withChildren && GetSceneObject() != nullptr) {
        GetSceneObject()->ForEachComponentInChildren<ParticleEffect>(
            [clear](ParticleEffect& effect) { effect.Stop(false, clear); }, true);
        return;
    }
    playing = false;
    if (clear) {
        particles.clear();
    }
}

float ParticleEffect::NextUnit()
{
    // xorshift32: cheap, and separate from the game's seeded stream.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The top 24 bits fit a float exactly, giving 0 up to but not including 1.
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Emit(int count)
{
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    // With 60 particles alive and a limit of 64, a burst of 10 adds 4.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < MaxParticles; ++i) {
        const float around = NextUnit() * 2.0f * Mathf::Pi;
        const float tilt = NextUnit() * Spread * Mathf::Deg2Rad;
        // A unit vector tilted from local up by at most Spread degrees, so Speed is the true
        // starting speed.
        const Vector3 local{std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
        particles.push_back({origin, rotation * local * Speed, 0.0f, Lifetime});
    }
}

void ParticleEffect::Simulate(float deltaSeconds)
{
    if (playing) {
        elapsed += deltaSeconds;
        emissionDebt += Rate * deltaSeconds;
        // Whole particles leave now and the fraction waits: at Rate 10, steps of 0.25 s emit 2,
        // then 3.
        const int due = static_cast<int>(emissionDebt);
        emissionDebt -= static_cast<float>(due);
        Emit(due);
        if (elapsed >= Duration) {
            if (Looping && Duration > 0.0f) {
                // Keeps the overshoot: 1.25 s into a 1 s cycle resumes at 0.25.
                elapsed = std::fmod(elapsed, Duration);
                Emit(Burst);
            } else {
                playing = false;
            }
        }
    }
    for (Particle& particle : particles) {
        particle.Age += deltaSeconds;
        particle.Velocity.y -= Gravity * deltaSeconds;
        particle.Position += particle.Velocity * deltaSeconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

void ParticleEffect::AppendDraws(std::vector<ParticleDraw>& draws) const
{
    for (const Particle& particle : particles) {
        // A zero lifetime would divide by zero, so it takes the end look.
        const float share = particle.Lifetime > 0.0f ? particle.Age / particle.Lifetime : 1.0f;
        draws.push_back(
            {particle.Position, Mathf::Lerp(StartSize, EndSize, share), Color::Lerp(StartColor, EndColor, share)});
    }
}

} // namespace Engine
