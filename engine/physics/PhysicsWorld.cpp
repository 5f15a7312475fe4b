/*
 * Links the scene's collider and rigidbody components to a PhysicsServer. Registered colliders
 * queue themselves when they change; a step pushes rigidbodies and then queued colliders to the
 * server, simulates, and copies the moved poses back. Server records carry a component's handle as
 * 64-bit user data, which is how moved bodies and events find their way back to components. A step
 * only gathers events; hooks run when delivery is called outside it, and may themselves cause
 * further deliveries.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ComponentDelivery.h"

namespace Engine {

using PhysicsInternal::SendToComponents;

namespace {

// To the collider's object, and to its rigidbody's object when that is another.
template <class F>
void SendToOwners(Collider& collider, const char* name, F&& hook)
{
    SceneObject* own = collider.GetSceneObject();
    const Rigidbody* rigidbody = collider.GetAttachedRigidbody();
    SendToComponents(*own, name, hook);
    // Without the comparison, components on an object that holds both the collider and its
    // rigidbody would get the hook twice.
    if (rigidbody != nullptr && rigidbody->GetSceneObject() != own) {
        SendToComponents(*rigidbody->GetSceneObject(), name, hook);
    }
}

// The event is written from A's side, so B's copy has its directions negated and its contact
// points swapped. A relative velocity of (0, -3, 0) for A reads (0, 3, 0) for B. The shared
// position and the separation are the same from both sides.
Contact MakeContact(const ContactEvent& event, Collider& self, Collider& other, bool selfIsB)
{
    Contact contact;
    contact.ThisCollider = &self;
    contact.OtherCollider = &other;
    contact.OtherRigidbody = other.GetAttachedRigidbody();
    // A collider on a child object reports the object of its rigidbody, so a hook sees the whole
    // moving thing and not one part of it.
    contact.OtherObject =
        contact.OtherRigidbody != nullptr ? contact.OtherRigidbody->GetSceneObject() : other.GetSceneObject();
    contact.RelativeVelocity = selfIsB ? -event.RelativeVelocity : event.RelativeVelocity;
    contact.PointCount = event.PointCount;
    for (int i = 0; i < event.PointCount; ++i) {
        const ContactPoint& point = event.Points[static_cast<size_t>(i)];
        Contact::Point& out = contact.Points[static_cast<size_t>(i)];
        out.Position = point.Point;
        out.OnThis = selfIsB ? point.PointOnB : point.PointOnA;
        out.OnOther = selfIsB ? point.PointOnA : point.PointOnB;
        out.Normal = selfIsB ? -point.Normal : point.Normal;
        out.Separation = point.Separation;
    }
    return contact;
}

template <class T>
T* FromUserData(uint64_t userData)
{
    // Undoes UserDataOf: the index is in the high 32 bits and the generation in the low ones.
    // Index 5 with generation 2 travels as 21474836482 and comes back as 5 and 2. The cast gives
    // null for an object of another type, so callers must check the result.
    const Handle handle{static_cast<uint32_t>(userData >> 32), static_cast<uint32_t>(userData)};
    return dynamic_cast<T*>(Object::Resolve(handle));
}

} // namespace

PhysicsWorld::PhysicsWorld(const PhysicsLayers& layers) : server(layers)
{
    // One set of buffers for ordinary delivery and one for a delivery started from inside a hook;
    // deeper nesting adds more in Deliver.
    buffers.resize(2);
    for (EventBuffers& pair : buffers) {
        pair.Reserve();
    }
}

PhysicsWorld::~PhysicsWorld()
{
    // The components outlive the world only when their scene goes first; they
    // forget it rather than reach into it.
    for (Collider* collider : colliders) {
        // The transform must stop reporting moves as well, since the collider no longer has a
        // world to queue itself in.
        collider->GetTransform().RemoveWatcher(*collider);
        collider->world = nullptr;
        collider->id = {};
    }
    for (Rigidbody* rigidbody : rigidbodies) {
        rigidbody->world = nullptr;
        rigidbody->id = {};
    }
}

PhysicsWorld* PhysicsWorld::Of(const Component& component)
{
    const SceneObject* object = component.GetSceneObject();
    const Scene* scene = object != nullptr ? object->GetScene() : nullptr;
    // Null when the component has no object or scene, when the scene is not live, or when its
    // physics is of another type.
    return scene != nullptr && scene->IsLive() ? dynamic_cast<PhysicsWorld*>(scene->GetPhysics()) : nullptr;
}

PhysicsWorld* PhysicsWorld::Active()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? dynamic_cast<PhysicsWorld*>(runtime->GetActiveScene().GetPhysics()) : nullptr;
}

bool PhysicsWorld::IsWorldOfScene(const Component& component, const PhysicsWorld& world)
{
    const SceneObject* object = component.GetSceneObject();
    const Scene* scene = object != nullptr ? object->GetScene() : nullptr;
    return scene != nullptr && scene->IsLive() && scene->GetPhysics() == &world;
}

uint64_t PhysicsWorld::UserDataOf(const Component& component)
{
    const Handle handle = component.GetHandle();
    return (static_cast<uint64_t>(handle.Index) << 32) | handle.Generation;
}

Collider* PhysicsWorld::ColliderFrom(uint64_t userData)
{
    return FromUserData<Collider>(userData);
}

Rigidbody* PhysicsWorld::RigidbodyFrom(uint64_t userData)
{
    return FromUserData<Rigidbody>(userData);
}

// Removes in constant time by moving the last item into the gap: taking B from [A, B, C, D] gives
// [A, D, C], with D's slot now 1. The order of the list is therefore not kept. The slot test makes
// removing an item that is no longer in the list do nothing.
template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& items, T& item)
{
    const size_t slot = item.worldSlot;
    if (slot < items.size() && items[slot] == &item) {
        items[slot] = items.back();
        items[slot]->worldSlot = slot;
        items.pop_back();
    }
}

void PhysicsWorld::Register(Collider& collider)
{
    collider.worldSlot = colliders.size();
    colliders.push_back(&collider);
    // Room for every collider to change at once, so that queueing never allocates.
    changed.reserve(colliders.capacity());
    collider.GetTransform().AddWatcher(collider);
    // Queued at once, so the next push handles the new collider without waiting for it to move.
    MarkChanged(collider);
}

void PhysicsWorld::Unregister(Collider& collider)
{
    collider.GetTransform().RemoveWatcher(collider);
    UnregisterFreed(collider);
}

// Does the bookkeeping without touching the transform. The collider leaves the queue as well as
// the list, so neither keeps a pointer to it.
void PhysicsWorld::UnregisterFreed(Collider& collider)
{
    Dequeue(collider);
    SwapRemove(colliders, collider);
}

void PhysicsWorld::MarkChanged(Collider& collider)
{
    // The slot doubles as the queued flag, so a collider that changes many times before a push is
    // in the queue once.
    if (collider.changedSlot == Collider::NotQueued) {
        collider.changedSlot = changed.size();
        changed.push_back(&collider);
    }
}

void PhysicsWorld::Dequeue(Collider& collider)
{
    if (collider.changedSlot != Collider::NotQueued) {
        // The entry is blanked and not erased: erasing would shift the slots stored in later
        // colliders and upset a push that is walking the queue.
        changed[collider.changedSlot] = nullptr;
        collider.changedSlot = Collider::NotQueued;
    }
}

void PhysicsWorld::EnterAhead(SceneObject& root)
{
    // Bodies first, so that the colliders below join them rather than the world
    // alone; a body switched off enters held still (kinematic), as it stays.
    for (Rigidbody* rigidbody : root.GetComponentsInChildren<Rigidbody>(true)) {
        FollowScene(*rigidbody);
    }
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        FollowScene(*collider);
    }
}

void PhysicsWorld::Register(Rigidbody& rigidbody)
{
    rigidbody.worldSlot = rigidbodies.size();
    rigidbodies.push_back(&rigidbody);
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody)
{
    SwapRemove(rigidbodies, rigidbody);
}

void PhysicsWorld::Step(float fixedDeltaTime)
{
    // While this is set, DeliverNow does nothing, so no hook runs between the push and the
    // read-back. The events wait in the server for a later delivery.
    stepping = true;
    PushChanges();
    server.Step(fixedDeltaTime);
    ReadBack();
    stepping = false;
}

void PhysicsWorld::SyncTransforms()
{
    PushChanges();
    DeliverNow();
}

void PhysicsWorld::PushChanges()
{
    // Bodies first: colliders on them are placed relative to their new poses.
    for (size_t i = 0; i < rigidbodies.size();) {
        Rigidbody* rigidbody = rigidbodies[i];
        // This call may remove the rigidbody from the list, and the last one then takes its slot.
        // If A leaves [A, B, C], the list is [C, B] and the index must stay at 0, or C would be
        // missed.
        rigidbody->PushChanges();
        // A rigidbody whose object left this scene has left the list.
        i += rigidbodies.size() > i && rigidbodies[i] == rigidbody ? 1 : 0;
    }
    PushChangedColliders();
}

void PhysicsWorld::PushChangedColliders()
{
    // A push may queue more (a callback it delivers moves something): those come at the end.
    size_t pushed = 0;
    // Walked by index with the size read anew each time, because a push may append to the queue.
    for (size_t i = 0; i < changed.size(); ++i) {
        if (Collider* collider = changed[i]) {
            // Cleared before the push, so that the collider can be queued again if its own push
            // leads to another change.
            collider->changedSlot = Collider::NotQueued;
            collider->PushChanges();
            ++pushed;
        }
    }
    changed.clear();
    pushedLastTime = pushed;
}

void PhysicsWorld::ReadBack()
{
    for (BodyId body : server.GetMovedBodies()) {
        Rigidbody* rigidbody = RigidbodyFrom(server.GetBodyUserData(body));
        // The rigidbody may be gone or in another world by now, and then this world's pose is not
        // for it.
        if (rigidbody != nullptr && rigidbody->world == this) {
            rigidbody->ReadBack();
        }
    }
}

void PhysicsWorld::DeliverCallbacks()
{
    Deliver();
}

void PhysicsWorld::DeliverNow()
{
    if (!stepping) {
        Deliver();
    }
}

void PhysicsWorld::Deliver()
{
    if (static_cast<size_t>(deliveryDepth) >= buffers.size()) {
        buffers.emplace_back().Reserve();
    }
    // Each nesting level uses its own buffers, as a hook may start another delivery while the
    // loops below still read these. The reference must stay valid when a nested call appends to
    // buffers, so the container has to guarantee that.
    EventBuffers& mine = buffers[static_cast<size_t>(deliveryDepth)];
    ++deliveryDepth;
    // Taking the events empties the server first, so a nested delivery finds only those raised
    // since and none is delivered twice.
    server.TakeEvents(mine.Contacts, mine.Triggers);
    for (const ContactEvent& event : mine.Contacts) {
        DeliverContact(event);
    }
    for (const TriggerEvent& event : mine.Triggers) {
        DeliverTrigger(event);
    }
    mine.Contacts.clear();
    mine.Triggers.clear();
    --deliveryDepth;
}

void PhysicsWorld::DeliverContact(const ContactEvent& event)
{
    Collider* a = ColliderFrom(event.UserDataA);
    Collider* b = ColliderFrom(event.UserDataB);
    // If either collider no longer resolves, neither side hears of the contact.
    if (a == nullptr || b == nullptr) {
        return;
    }
    // A's side hears first, then B's, each with a contact seen from its own side.
    const Contact forA = MakeContact(event, *a, *b, false);
    SendToOwners(*a, "OnContact", [&](Component& c) { ComponentHooks::Contact(c, forA); });
    const Contact forB = MakeContact(event, *b, *a, true);
    SendToOwners(*b, "OnContact", [&](Component& c) { ComponentHooks::Contact(c, forB); });
}

void PhysicsWorld::DeliverTrigger(const TriggerEvent& event)
{
    Collider* a = ColliderFrom(event.UserDataA);
    Collider* b = ColliderFrom(event.UserDataB);
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (event.Phase == TriggerPhase::Enter) {
        SendToOwners(*a, "OnTriggerEnter", [&](Component& c) { ComponentHooks::TriggerEnter(c, *b); });
        SendToOwners(*b, "OnTriggerEnter", [&](Component& c) { ComponentHooks::TriggerEnter(c, *a); });
    } else {
        SendToOwners(*a, "OnTriggerExit", [&](Component& c) { ComponentHooks::TriggerExit(c, *b); });
        SendToOwners(*b, "OnTriggerExit", [&](Component& c) { ComponentHooks::TriggerExit(c, *a); });
    }
}

} // namespace Engine
