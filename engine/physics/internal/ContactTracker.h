#pragma once

#include "engine/physics/PhysicsEvents.h"

#include <vector>

class btCollisionDispatcher;

namespace Engine::PhysicsInternal {

class ServerDynamicsWorld;
struct ColliderRecord;

// Compares this step's touching collider pairs with the last step's.
//
// A pair starts touching when its manifold holds a point at zero or negative
// separation, or one the solver pushed on (a body stopped at a surface by the
// continuous sweep may rest a hair short of it and still bounce). It keeps
// touching while Bullet keeps any point for it (points live until the shapes
// part by the contact threshold): that hysteresis keeps a resting ball from
// flickering in and out of contact.
class ContactTracker {
public:
    // One pair touching this step, as the narrow phase or a swept flight saw it.
    struct Candidate {
        ContactEvent Contact;
        bool ATrigger = false;
        bool BTrigger = false;
        float Separation = 0.0f;
        bool Pushed = false;
    };

    // A pair found outside Bullet's manifolds (a swept body's hit or trigger),
    // taken into the next Update. A must sort before B.
    void AddCandidate(const Candidate& candidate) { extra.push_back(candidate); }
    // Appends, sorted by collider handles, the contacts that began and the
    // trigger pairs that entered or left during the step just taken.
    void Update(btCollisionDispatcher& dispatcher, const ServerDynamicsWorld& world,
                std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers);
    // Drops every pair of a collider that is going away or stops colliding,
    // appending the trigger exits; `partners` (if given) receives the others.
    void Forget(ColliderId collider, std::vector<TriggerEvent>& triggers, std::vector<ColliderId>* partners = nullptr);
    bool IsTouching(ColliderId a, ColliderId b) const;
    void Reserve(int pairs);

private:
    struct TouchingPair {
        ColliderId A;
        ColliderId B;
        uint64_t UserDataA = 0;
        uint64_t UserDataB = 0;
        bool ATrigger = false;
        bool BTrigger = false;
    };

    void Gather(btCollisionDispatcher& dispatcher, const ServerDynamicsWorld& world);
    void SortAndMerge();
    void Compare(std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers);
    void Begin(const Candidate& candidate, std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers);
    static TouchingPair ToPair(const Candidate& candidate);
    static TriggerEvent Exit(const TouchingPair& pair);

    std::vector<Candidate> candidates;
    std::vector<Candidate> extra;
    std::vector<TouchingPair> touching; // sorted by (A, B)
    std::vector<TouchingPair> next;
};

} // namespace Engine::PhysicsInternal
