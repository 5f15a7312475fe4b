/*
 * Carries a collider round its owner on a level circle and passes the sword itself as the damage
 * to what enters it. SetOwner supplies the object that the orbit, the self-hit test and the death
 * handler all work from. Until that owner has a collider, the sword still turns its direction each
 * frame but stays where it is. The sword's own collider is found at creation, so SetOwner can pair
 * the two colliders only after that.
 */
#include "game/weapons/SpinningSword.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/characters/ITakeDamage.h"
#include "game/shell/EventManager.h"

namespace Development::Weapons {

using Events::EventManager;

void SpinningSword::OnCreated()
{
    Collider = GetComponent<Engine::Collider>();
    EventManager::OnCharacterDead.Add(this, &SpinningSword::OnCharacterDead);
    listening = true;
}

void SpinningSword::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &SpinningSword::OnCharacterDead);
        listening = false;
    }
}

void SpinningSword::OnFirstFrame()
{
    if (Engine::Collider* collider = Collider.Get()) {
        collider->SetIsTrigger(true);
    }
}

void SpinningSword::SetOwner(Engine::SceneObject* value)
{
    owner = value;
    // Forgets the previous owner's collider, so the lookup below searches the new owner.
    ownerCollider.Reset();
    Engine::Collider* own = Collider.Get();
    Engine::Collider* theirs = OwnerCollider();
    if (own != nullptr && theirs != nullptr) {
        Engine::Physics::IgnoreCollision(*own, *theirs, true);
    }
}

Engine::Collider* SpinningSword::OwnerCollider()
{
    if (ownerCollider.Get() == nullptr && owner.Get() != nullptr) {
        ownerCollider = owner->GetComponent<Engine::Collider>();
    }
    return ownerCollider.Get();
}

void SpinningSword::OnAfterFrame()
{
    // Normalizing each frame keeps rounding errors from slowly changing the length and with it the
    // radius. At 5 degrees a frame a full circle takes 72 frames.
    RotationVector =
        (Engine::Quaternion::AngleAxis(RotationSpeed, Engine::Vector3::Up()) * RotationVector).Normalized();
    const Engine::Collider* around = OwnerCollider();
    if (around == nullptr) {
        return;
    }
    // Only x and z count, so the blade stays level with the centre of the owner's collider: a
    // direction of (0, 0, 1) and a Distance of 1.5 give an offset of (0, 0, 1.5).
    const Engine::Vector3 level = Engine::Vector3{RotationVector.x, 0.0f, RotationVector.z} * Distance;
    GetTransform().SetPosition(around->GetBounds().Centre() + level);
}

void SpinningSword::OnTriggerEnter(Engine::Collider& other)
{
    Engine::Rigidbody* body = other.GetAttachedRigidbody();
    // A collider attached to a body stands for the body's object, so the owner test and the
    // receiver lookup both use that object.
    Engine::SceneObject* object = body != nullptr ? body->GetSceneObject() : other.GetSceneObject();
    if (object == nullptr || object == owner.Get()) {
        return;
    }
    if (auto* receiver = object->GetComponent<Characters::ITakeDamage>()) {
        receiver->TakeDamage(*this);
    }
}

void SpinningSword::OnCharacterDead(Characters::Character* character, Characters::IDamageable*)
{
    if (character != nullptr && owner.Get() != nullptr && character->GetSceneObject() == owner.Get()) {
        Engine::Runtime::Current().Destroy(*GetSceneObject());
    }
}

} // namespace Development::Weapons
