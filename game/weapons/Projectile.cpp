/*
 * Carries a projectile through repeated flights. SetActive(true) makes its body dynamic and its
 * collider live, each physics step turns it and applies gravity, and a contact, the owner's death
 * or a spent range ends the flight through Deactivate. That switches the scene object off, and
 * OnDisabled then lifts the collision exclusions and stills the body, so the next flight can hit
 * the same combatants again. Component references and the death listener are set up in OnCreated
 * and last across flights. Other components learn of contacts through OnHit.
 */
#include "game/weapons/Projectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/Transparency.h"
#include "game/profile/Settings.h"
#include "game/shell/EventManager.h"
#include "game/shell/Extension.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/ProjectileScaleRepository.h"
#include "game/weapons/ProjectileNames.h"

#include <cmath>
#include <stdexcept>

namespace Development::Weapons {

using Events::EventManager;

namespace {

// Not moving: no direction to face.
constexpr float StillSqrSpeed = 1e-10f;

} // namespace

void Projectile::OnCreated()
{
    MakeAudioSource();
    renderers.Collect(*GetSceneObject());
    Collider = GetComponent<Engine::Collider>();
    Rigidbody = GetComponent<Engine::Rigidbody>();
    // Small and fast: swept along its flight it hits exactly where it touches
    // at any speed, and costs the world no pairs.
    if (Rigidbody) {
        Rigidbody->SetSweptFlight(true);
    }
    particleSystems.clear();
    for (Engine::ParticleEffect* effect : GetSceneObject()->GetComponentsInChildren<Engine::ParticleEffect>(true)) {
        particleSystems.emplace_back(effect);
    }
    EventManager::OnCharacterDead.Add(this, &Projectile::OnOwnerDead);
    listening = true;
    ReadNamedSize();
}

void Projectile::MakeAudioSource()
{
    const Engine::SceneObject* source = AudioSourceTemplate.Get();
    if (source == nullptr) {
        return;
    }
    // A pooled clone already carries the one made for the object it was cloned from.
    AudioSource = GetSceneObject()->GetComponentInChildren<Engine::AudioSource>(true);
    if (AudioSource.Get() == nullptr) {
        Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(*source, &GetTransform());
        AudioSource = made.GetComponentInChildren<Engine::AudioSource>(true);
    }
    if (auto* settings = Engine::Runtime::Current().FindObjectOfType<Profile::Settings>(); settings && AudioSource) {
        AudioSource->SetEnabled(settings->GetSoundSetting());
    }
}

void Projectile::ReadNamedSize()
{
    // An unnamed projectile keeps the size its template gives it.
    CurrentSize = GetTransform().GetLocalScale();
    if (Name.empty()) {
        return;
    }
    const auto* scales = Repositories::ProjectileScaleRepository::Instance();
    if (scales == nullptr) {
        throw std::out_of_range("no projectile scale table is live for \"" + Name + "\"");
    }
    CurrentSize = Engine::Vector3::One() * scales->GetProjectileScale(Name);
}

void Projectile::OnFirstFrame()
{
    StartSize = CurrentSize;
}

void Projectile::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &Projectile::OnOwnerDead);
        listening = false;
    }
}

void Projectile::OnDisabled()
{
    UnignoreCombatants();
    SetActive(false);
}

void Projectile::UnignoreCombatants() const
{
    Engine::Collider* own = Collider.Get();
    if (own == nullptr) {
        return;
    }
    // Undoes the owner's and the passed-through combatants' exclusions.
    for (const Characters::Character* character : Characters::Character::Everyone(GetRuntime())) {
        if (Engine::Collider* other = character->Collider.Get()) {
            Engine::Physics::IgnoreCollision(*own, *other, false);
        }
    }
}

bool Projectile::IsKinematic() const
{
    const Engine::Rigidbody* body = Rigidbody.Get();
    // Without a body it counts as not flying, which also ends the loop in LimitFlight.
    return body == nullptr || body->IsKinematic;
}

void Projectile::OnPhysicsStep()
{
    Engine::Rigidbody* body = Rigidbody.Get();
    if (body == nullptr || body->IsKinematic) {
        return;
    }
    Engine::Vector3 velocity = body->GetVelocity();
    if (Name == ProjectileNames::Dynamite) {
        // Multiplying on the left turns it about the world's vertical, however it lies; the angle
        // is per physics step, not per second.
        GetTransform().SetRotation(Engine::Quaternion::AngleAxis(DynamiteSpinPerStep, Engine::Vector3::Up()) *
                                   GetTransform().GetRotation());
    } else {
        FaceVelocity(velocity);
    }
    // Gravity is added by hand after the facing is set, so the model points along the velocity
    // from before this step's pull. The result is kept in prevVelocity because a contact may
    // change the body's velocity, and OnContact needs the value from before the impact.
    velocity += Gravity * Engine::Time::FixedDeltaTime();
    body->SetVelocity(velocity);
    prevVelocity = velocity;
}

void Projectile::OnFrame()
{
    // Under a parent the projectile takes its owner's transparency; without one it uses 1. The
    // renderers are touched only when the value changes.
    const float wanted = GetTransform().GetParent() == nullptr ? 1.0f : OwnerTransparency();
    if (wanted != shownTransparency) {
        shownTransparency = wanted;
        renderers.SetTransparency(wanted);
    }
}

float Projectile::OwnerTransparency()
{
    // Looked up on demand, and again while it is null, since the owner may be set after the
    // projectile is created.
    if (ownerTransparency.Get() == nullptr && owner.Get() != nullptr) {
        if (const auto* effects = owner->GetComponent<Characters::CharacterFx>()) {
            ownerTransparency = effects->GetTransparency();
        }
    }
    const Environment::Transparency* fading = ownerTransparency.Get();
    return fading != nullptr ? fading->CurrentTransparency() : 1.0f;
}

void Projectile::FaceVelocity(const Engine::Vector3& velocity)
{
    // The threshold is a squared speed: 1e-10 stands for 0.00001 units a second. Below it the last
    // rotation stays.
    if (velocity.SqrMagnitude() >= StillSqrSpeed) {
        GetTransform().SetRotation(Engine::Quaternion::LookRotation(velocity));
    }
}

void Projectile::OnContact(const Engine::Contact& contact)
{
    Engine::SceneObject* other = contact.OtherObject;
    // Once ended it is back in its pool: a second contact of the same step hits nothing.
    if (other == nullptr || other == owner.Get() || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    if (other->CompareTag(Tags::Player)) {
        if (ThroughEnemies) {
            if (Engine::Rigidbody* body = Rigidbody.Get()) {
                // The contact may have slowed or turned it, so the velocity of the last step is
                // put back. Ignoring the pair then keeps it from hitting the same collider again
                // until OnDisabled lifts the exclusion.
                body->SetVelocity(prevVelocity);
            }
            if (Collider.Get() != nullptr && contact.OtherCollider != nullptr) {
                Engine::Physics::IgnoreCollision(*Collider, *contact.OtherCollider, true);
            }
        } else {
            Deactivate();
        }
    } else if (!Ricochet) {
        Deactivate();
    }
    // Raised after Deactivate, so listeners find a projectile that ended here already inactive.
    // Ricochet is asked only for other objects: a bouncing projectile still ends on a combatant
    // unless ThroughEnemies is set.
    OnHit.Raise(this, other, contact);
}

void Projectile::Deactivate()
{
    GetSceneObject()->SetActive(false);
}

void Projectile::OnOwnerDead(Characters::Character* character, Characters::IDamageable*)
{
    if (character != nullptr && owner.Get() != nullptr && character->GetSceneObject() == owner.Get()) {
        Deactivate();
    }
}

void Projectile::ControlProjectileRange(bool throwing, float force, float, float range)
{
    if (throwing) {
        return;
    }
    // The force is taken as a speed: a range of 20 at 10 gives 2 seconds. Dividing by zero gives
    // infinity, or NaN for 0 / 0, and both become 0 below.
    float seconds = range / force;
    // No speed or no range: nothing to fly, so it ends at once rather than never.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        seconds = 0.0f;
    }
    StartRoutine(LimitFlight(seconds));
}

Engine::Routine Projectile::LimitFlight(float seconds)
{
    float left = seconds;
    // A body turned kinematic or an object gone inactive leaves the loop with time still left and
    // is not deactivated below. A limit of 0 skips the loop and ends the flight at once.
    while (left > 0.0f && !IsKinematic() && GetSceneObject()->IsActiveInHierarchy()) {
        left -= Engine::Time::DeltaTime();
        co_await Engine::WaitFrame{};
    }
    if (left <= 0.0f) {
        Deactivate();
    }
}

void Projectile::SetRicochetState(bool state)
{
    Ricochet = state;
    if (Engine::Collider* collider = Collider.Get()) {
        collider->SetMaterial(state ? std::string(BouncyMaterial) : std::string());
    }
}

void Projectile::SetProjectileLayer(std::string_view layerName)
{
    GetSceneObject()->SetLayer(Engine::LayerNames::Index(layerName));
}

void Projectile::ApplyProjectileSize(const Engine::Vector3& size)
{
    Extension::SetGlobalScale(GetTransform(), size);
}

// Switches the physics only, not the scene object. ContinuousDynamic is set after the body turns
// dynamic and dropped before it turns kinematic, so neither path leaves that mode on a kinematic
// body.
void Projectile::SetActive(bool state)
{
    Engine::Rigidbody* body = Rigidbody.Get();
    Engine::Collider* collider = Collider.Get();
    if (state) {
        if (body != nullptr) {
            body->SetIsKinematic(false);
        }
        if (collider != nullptr) {
            collider->SetEnabled(true);
        }
        if (body != nullptr) {
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
        }
        return;
    }
    if (body != nullptr) {
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        body->SetIsKinematic(true);
    }
    if (collider != nullptr) {
        collider->SetEnabled(false);
    }
}

void Projectile::SetRenderer(bool state) const
{
    renderers.SetEnabled(state);
}

void Projectile::SetParticleSystemsState(bool state) const
{
    for (const auto& entry : particleSystems) {
        // An effect may be gone since OnCreated collected it, hence the null check. Those on child
        // objects are in the list too, so each gets its own call.
        if (Engine::ParticleEffect* effect = entry.Get()) {
            if (state) {
                effect->Play(false);
            } else {
                effect->Stop(false);
            }
        }
    }
}

} // namespace Development::Weapons
