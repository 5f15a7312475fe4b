/*
 * Turns the contact points Bullet holds after a step into begin, enter and exit events by
 * comparing two sorted lists of collider pairs. Update collects a candidate from each usable
 * manifold, adds those queued through AddCandidate, merges repeats, then walks the result beside
 * the pairs remembered from the step before. Both lists must be in PairLess order with the lower
 * id as A, because that walk only goes forward. Solid pairs give an event only when they begin;
 * trigger pairs also give one when they end.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Records.h"
#include "engine/physics/internal/ServerDynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace Engine::PhysicsInternal {

namespace {

constexpr float TouchSeparation = 0.0f;

// Orders by A first and by B on a tie, so (2,9) comes before (3,1). The sort and the walk in
// Compare must share this order.
bool PairLess(ColliderId a0, ColliderId b0, ColliderId a1, ColliderId b1)
{
    return a0 != a1 ? a0 < a1 : b0 < b1;
}

Vector3 VelocityOf(const ColliderRecord& collider)
{
    // A collider without a body counts as at rest.
    return collider.body != nullptr ? collider.body->velocityBeforeStep : Vector3::Zero();
}

void AddPoint(ContactEvent& contact, const btManifoldPoint& point, bool flip)
{
    // Points beyond the limit are missing from the event only: Gather has already counted their
    // separation and impulse.
    if (contact.PointCount >= ContactEvent::MaxPoints) {
        return;
    }
    ContactPoint& out = contact.Points[contact.PointCount++];
    out.Point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's A and B are its manifold's bodies, which may be ours swapped.
    out.PointOnA = FromBullet(flip ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    out.PointOnB = FromBullet(flip ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
    out.Normal = FromBullet(flip ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    out.Separation = point.getDistance();
}

} // namespace

void ContactTracker::Reserve(int pairs)
{
    candidates.reserve(pairs);
    extra.reserve(pairs);
    touching.reserve(pairs);
    // Needs the same room as touching, because Compare swaps the two.
    next.reserve(pairs);
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher, const ServerDynamicsWorld& world,
                            std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers)
{
    Gather(dispatcher, world);
    // Gather clears candidates, so queued pairs can only be appended after it. Clearing the queue
    // makes each one count for a single step.
    candidates.insert(candidates.end(), extra.begin(), extra.end());
    extra.clear();
    SortAndMerge();
    Compare(contacts, triggers);
}

void ContactTracker::Gather(btCollisionDispatcher& dispatcher, const ServerDynamicsWorld& world)
{
    candidates.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // Empty manifolds must be passed over before point 0 is read below.
        if (manifold->getNumContacts() == 0 || world.IsPredictive(manifold)) {
            continue;
        }
        const btManifoldPoint& first = manifold->getContactPoint(0);
        // The child indices of the first point stand for the whole manifold; they pick the part of
        // a compound body.
        ColliderRecord* collider0 = ResolveCollider(*manifold->getBody0(), first.m_index0);
        ColliderRecord* collider1 = ResolveCollider(*manifold->getBody1(), first.m_index1);
        if (collider0 == nullptr || collider1 == nullptr) {
            continue;
        }
        // Bullet's normal points from body 1 toward body 0; ours from B toward A.
        const bool flip = collider1->id < collider0->id;
        const ColliderRecord& a = flip ? *collider1 : *collider0;
        const ColliderRecord& b = flip ? *collider0 : *collider1;
        Candidate candidate;
        candidate.Contact.A = a.id;
        candidate.Contact.B = b.id;
        candidate.Contact.BodyA = a.body != nullptr ? a.body->id : BodyId{};
        candidate.Contact.BodyB = b.body != nullptr ? b.body->id : BodyId{};
        candidate.Contact.UserDataA = a.desc.UserData;
        candidate.Contact.UserDataB = b.desc.UserData;
        candidate.Contact.RelativeVelocity = VelocityOf(a) - VelocityOf(b);
        candidate.ATrigger = a.desc.Trigger;
        candidate.BTrigger = b.desc.Trigger;
        // Starts from a real point, not from the default 0: points at 0.004 and 0.01 must give
        // 0.004, while a start at 0 would make the pair look touching.
        candidate.Separation = first.getDistance();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            candidate.Separation = std::min(candidate.Separation, point.getDistance());
            candidate.Pushed = candidate.Pushed || point.getAppliedImpulse() > 0.0f;
            AddPoint(candidate.Contact, point, flip);
        }
        candidates.push_back(candidate);
    }
}

void ContactTracker::SortAndMerge()
{
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return PairLess(x.Contact.A, x.Contact.B, y.Contact.A, y.Contact.B);
    });
    // One pair may span several manifolds (parts of a compound against a mesh).
    auto out = candidates.begin();
    // Entries before out are kept, and a repeat is folded into the last of them. With (1,2),
    // (1,2), (1,3) the second merges into the first and the third moves to second place. Ids, user
    // data, velocity and trigger flags stay those of the entry that sorted first.
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        if (out != candidates.begin() && (out - 1)->Contact.A == it->Contact.A &&
            (out - 1)->Contact.B == it->Contact.B) {
            Candidate& merged = *(out - 1);
            merged.Separation = std::min(merged.Separation, it->Separation);
            merged.Pushed = merged.Pushed || it->Pushed;
            for (int p = 0; p < it->Contact.PointCount && merged.Contact.PointCount < ContactEvent::MaxPoints; ++p) {
                merged.Contact.Points[merged.Contact.PointCount++] = it->Contact.Points[p];
            }
            continue;
        }
        *out++ = *it;
    }
    candidates.erase(out, candidates.end());
}

void ContactTracker::Compare(std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers)
{
    next.clear();
    size_t was = 0;
    for (const Candidate& candidate : candidates) {
        const ColliderId a = candidate.Contact.A;
        const ColliderId b = candidate.Contact.B;
        // Remembered pairs that sort before this candidate can have no candidate of their own, so
        // they have ended. With (1,2) and (1,4) remembered and (1,3) and (1,4) as candidates,
        // (1,2) ends, (1,3) may begin and (1,4) carries on.
        while (was < touching.size() && PairLess(touching[was].A, touching[was].B, a, b)) {
            if (touching[was].ATrigger || touching[was].BTrigger) {
                triggers.push_back(Exit(touching[was]));
            }
            ++was;
        }
        const bool wasTouching = was < touching.size() && touching[was].A == a && touching[was].B == b;
        if (wasTouching) {
            // Carried over whatever its separation is now, with the user data and trigger flags it
            // began with, so its exit reports the same values as its enter.
            next.push_back(touching[was++]);
        } else if (candidate.Separation <= TouchSeparation || candidate.Pushed) {
            // A new pair that is still apart and was not pushed, say at 0.004, never gets here: it
            // is not remembered and is judged afresh next step.
            Begin(candidate, contacts, triggers);
            next.push_back(ToPair(candidate));
        }
    }
    // What is left sorts after the last candidate and has ended too; with no candidates at all,
    // this ends every remembered pair.
    for (; was < touching.size(); ++was) {
        if (touching[was].ATrigger || touching[was].BTrigger) {
            triggers.push_back(Exit(touching[was]));
        }
    }
    // The old list becomes the buffer for the next step, so both keep their memory.
    touching.swap(next);
}

void ContactTracker::Begin(const Candidate& candidate, std::vector<ContactEvent>& contacts,
                           std::vector<TriggerEvent>& triggers)
{
    if (!candidate.ATrigger && !candidate.BTrigger) {
        contacts.push_back(candidate.Contact);
        return;
    }
    TriggerEvent event;
    event.A = candidate.Contact.A;
    event.B = candidate.Contact.B;
    event.UserDataA = candidate.Contact.UserDataA;
    event.UserDataB = candidate.Contact.UserDataB;
    event.ATrigger = candidate.ATrigger;
    event.BTrigger = candidate.BTrigger;
    event.Phase = TriggerPhase::Enter;
    triggers.push_back(event);
}

ContactTracker::TouchingPair ContactTracker::ToPair(const Candidate& candidate)
{
    return {candidate.Contact.A,         candidate.Contact.B, candidate.Contact.UserDataA,
            candidate.Contact.UserDataB, candidate.ATrigger,  candidate.BTrigger};
}

TriggerEvent ContactTracker::Exit(const TouchingPair& pair)
{
    // An ended pair has no candidate to read, so the event is filled from the remembered copy
    // without looking up either collider.
    TriggerEvent event;
    event.A = pair.A;
    event.B = pair.B;
    event.UserDataA = pair.UserDataA;
    event.UserDataB = pair.UserDataB;
    event.ATrigger = pair.ATrigger;
    event.BTrigger = pair.BTrigger;
    event.Phase = TriggerPhase::Exit;
    return event;
}

void ContactTracker::Forget(ColliderId collider, std::vector<TriggerEvent>& triggers, std::vector<ColliderId>* partners)
{
    // Compacts in place without changing the order, which Compare relies on. A solid pair is
    // dropped without an event. If the two still touch at the next Update, the pair counts as new
    // and begins again.
    auto out = touching.begin();
    for (const TouchingPair& pair : touching) {
        if (pair.A != collider && pair.B != collider) {
            *out++ = pair;
            continue;
        }
        if (pair.ATrigger || pair.BTrigger) {
            triggers.push_back(Exit(pair));
        }
        if (partners != nullptr) {
            partners->push_back(pair.A == collider ? pair.B : pair.A);
        }
    }
    touching.erase(out, touching.end());
}

bool ContactTracker::IsTouching(ColliderId a, ColliderId b) const
{
    // Pairs are stored with the lower id as A, so (7,3) has to be looked up as (3,7). The answer
    // reflects the last Update less what was forgotten since; queued candidates are not seen.
    if (b < a) {
        std::swap(a, b);
    }
    return std::any_of(touching.begin(), touching.end(),
                       [&](const TouchingPair& pair) { return pair.A == a && pair.B == b; });
}

} // namespace Engine::PhysicsInternal
