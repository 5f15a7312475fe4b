#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/RendererSet.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/WeaponEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class Collider;
class ParticleEffect;
class Rigidbody;
} // namespace Engine

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Environment {
class Transparency;
}

namespace Development::Weapons {

// The flying body of every weapon. It is free in its pool (inactive), loaded
// in a weapon's slot (active, parented, physics off) or flying (unparented,
// physics on). It flies under its own gravity facing its flight, and ends when
// it hits, when its flight time is used up or when its owner dies.
class Projectile : public Engine::ComponentOf<Projectile>, public IOwnedBy {
public:
    static constexpr std::string_view BouncyMaterial = "Materials\\Bouncy";
    // The thrown dynamite spins instead of facing its flight.
    static constexpr float DynamiteSpinPerStep = 10.0f;

    ProjectileHitHandler OnHit;
    Engine::Ref<Engine::Collider> Collider;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    std::string Name;
    // Editor fields, so that pooled clones carry what perks put on the first one.
    bool Ricochet = false;
    bool ThroughEnemies = false;
    Engine::Vector3 Gravity;
    Engine::Ref<Engine::SceneObject> AudioSourceTemplate;
    float Velocity = 0.0f;
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Vector3 StartSize = Engine::Vector3::One();
    Engine::Vector3 CurrentSize = Engine::Vector3::One();

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &Projectile::Name);
        f("Ricochet", &Projectile::Ricochet);
        f("ThroughEnemies", &Projectile::ThroughEnemies);
        f("Gravity", &Projectile::Gravity);
        f("AudioSourceTemplate", &Projectile::AudioSourceTemplate);
    }

    Engine::SceneObject* GetOwner() const override { return owner.Get(); }
    void SetOwner(Engine::SceneObject* value) override
    {
        owner = value;
        ownerTransparency.Reset();
    }

    // Bounces off scenery on "Materials\Bouncy" instead of ending.
    void SetRicochetState(bool state);
    // std::out_of_range for a name that is not a layer.
    void SetProjectileLayer(std::string_view layerName);
    Engine::Vector3 GetProjectileSize() const { return CurrentSize; }
    void SetProjectileSize(const Engine::Vector3& size) { CurrentSize = size; }
    // Sets the world-space scale.
    void ApplyProjectileSize(const Engine::Vector3& size);
    // The physics only, not the scene object: on = a dynamic body with its
    // collider and continuous detection; off = kinematic, collider disabled.
    void SetActive(bool state);
    void SetRenderer(bool state) const;
    void SetParticleSystemsState(bool state) const;
    // Starts the flight-time limit of a straight shot: Range / Force seconds
    // of flight, then the projectile returns to its pool. A thrown one has none.
    virtual void ControlProjectileRange(bool throwing, float force, float shotAngle, float range);
    void OnOwnerDead(Characters::Character* character, Characters::IDamageable* damageable);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    // In flight fully seen; in a slot as see-through as its owner.
    void OnFrame() override;
    void OnContact(const Engine::Contact& contact) override;
    void OnDisabled() override;
    void OnDestroyed() override;

    bool IsKinematic() const;
    void FaceVelocity(const Engine::Vector3& velocity);
    void Deactivate();
    Engine::Routine LimitFlight(float seconds);

    Engine::Vector3 prevVelocity;

private:
    void MakeAudioSource();
    void ReadNamedSize();
    void UnignoreCombatants() const;

    float OwnerTransparency();

    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Environment::Transparency> ownerTransparency;
    float shownTransparency = 1.0f;
    Characters::RendererSet renderers;
    std::vector<Engine::Ref<Engine::ParticleEffect>> particleSystems;
    bool listening = false;
};

} // namespace Development::Weapons
