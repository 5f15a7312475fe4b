#pragma once

#include "engine/core/PhysicsSeam.h"
#include "engine/physics/PhysicsServer.h"

#include <deque>
#include <vector>

namespace Engine {

class CharacterMotion;
class Collider;
class Component;
class Rigidbody;
class Scene;
class SceneObject;

// One scene's physics: the server and the components registered in it.
//
// Before each step it pushes what changed on the components: every
// rigidbody's settings and pose, and the colliders that were told of a change
// (a move of their transform or an ancestor's, their layer or scene, a setter,
// entering the world or being enabled), so that the colliders that stay put
// cost nothing however many the arena has. After the step it writes the moved
// bodies' poses back to their transforms, remembering the stamps so that they
// are not pushed back again. Contacts and trigger changes are handed
// to every component of both objects (and of a rigidbody's object when it is
// not the collider's), skipping components being destroyed. Exits caused by
// disabling or destroying a collider are delivered at that moment.
class PhysicsWorld final : public IPhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsLayers& layers);
    ~PhysicsWorld() override;

    void Step(float fixedDeltaTime) override;
    void DeliverCallbacks() override;

    PhysicsServer& Server() { return server; }
    const PhysicsServer& Server() const { return server; }

    // The world of the component's scene, or of the active scene.
    static PhysicsWorld* Of(const Component& component);
    static PhysicsWorld* Active();

    static uint64_t UserDataOf(const Component& component);
    static Collider* ColliderFrom(uint64_t userData);
    static Rigidbody* RigidbodyFrom(uint64_t userData);

    // Pushes the components' changes now (queries right after a move).
    void SyncTransforms();
    // Delivers the events queued by a change made outside the physics step
    // (disabling or destroying a collider), while both sides still exist.
    void DeliverNow();

    // Moves a collider or rigidbody into the world of the scene its object is
    // now in (leaving the one it was in); true if it moved.
    template <class Member>
    static bool FollowScene(Member& member);
    // See Physics::EnterWorldAhead.
    static void EnterAhead(SceneObject& root);

    // A collider entering is pushed at the next step (fields written right
    // after it was made); it hears of its object's moves while registered.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // From a destructor: the object goes with the collider, and so do the
    // watchers of its transform (whose parents may be freed already).
    void UnregisterFreed(Collider& collider);
    // Pushes the collider's changes before the next step (or SyncTransforms).
    void MarkChanged(Collider& collider);
    // How many colliders the last push looked at.
    size_t GetPushedLastTime() const { return pushedLastTime; }
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);

private:
    // Swapped with the server's each step, so they get the room its own have.
    struct EventBuffers {
        static constexpr size_t Room = 256;
        std::vector<ContactEvent> Contacts;
        std::vector<TriggerEvent> Triggers;
        void Reserve()
        {
            Contacts.reserve(Room);
            Triggers.reserve(Room);
        }
    };

    template <class T>
    static void SwapRemove(std::vector<T*>& items, T& item);
    // Still the world of the component's scene (checked without a cast, every step).
    static bool IsWorldOfScene(const Component& component, const PhysicsWorld& world);
    void PushChanges();
    void PushChangedColliders();
    void Dequeue(Collider& collider);
    void ReadBack();
    void Deliver();
    void DeliverContact(const ContactEvent& event);
    void DeliverTrigger(const TriggerEvent& event);

    PhysicsServer server;
    std::vector<Collider*> colliders;
    // Colliders to push; null where one left the world after being queued.
    std::vector<Collider*> changed;
    size_t pushedLastTime = 0;
    std::vector<Rigidbody*> rigidbodies;
    // One pair per nesting level: a callback that disables a collider delivers
    // the exits that causes inside the outer delivery.
    std::deque<EventBuffers> buffers;
    int deliveryDepth = 0;
    bool stepping = false;
};

template <class Member>
bool PhysicsWorld::FollowScene(Member& member)
{
    if (member.world != nullptr && IsWorldOfScene(member, *member.world)) {
        return false;
    }
    PhysicsWorld* current = Of(member);
    if (current == member.world) {
        return false;
    }
    if (member.world != nullptr) {
        member.RemoveFromWorld();
    }
    if (current != nullptr) {
        member.AddToWorld(*current);
    }
    return true;
}

} // namespace Engine
