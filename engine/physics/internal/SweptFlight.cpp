/*
 * Moves a body through one step by sweeping its single convex collider, bouncing it off the
 * surfaces it meets and reporting hits and triggers to the contact tracker. Velocity is updated
 * first, then the sweep moves the position, then the spin turns the pose, and only after the pose
 * is written back are triggers tested. Triggers seen on the way are gathered in the world state's
 * scratch list, which is emptied at the start of the step, filled by the broadphase callbacks and
 * read at the end. Hits are reported as they are found, with the pair always ordered by collider
 * id.
 */
#include "engine/physics/internal/SweptFlight.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/WorldState.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::PhysicsInternal {

namespace {

// Surfaces met in one step before the rest of the step is dropped (a ball
// wedged in a corner would otherwise bounce forever).
constexpr int MostHitsPerStep = 4;
// Gap kept to a surface after a hit, so that the next sweep starts clear of it.
constexpr float Skin = 1e-3f;
// Below this length a motion has no dependable direction to divide out, so the sweep ends.
constexpr float ShortestMotion = 1e-6f;
// A hit counts only when the motion heads into the surface by at least this
// much (cosine); grazing and departing hits are skipped.
constexpr float HeadingIntoSurface = 1e-3f;

// Refuses disabled colliders, those of the same body, and those of bodies outside Bullet's world,
// so two bodies that are both outside it never hit each other here.
bool MayMeet(const ColliderRecord& self, const ColliderRecord& other)
{
    return other.desc.Enabled && other.body != self.body && (other.body == nullptr || other.body->inWorld) &&
           CollidersMeet(self, other);
}

// What a swept collider may look at in the broadphase: triggers are noted
// for the overlap test at the end of the step, never stopped at.
bool MayVisit(const ColliderRecord& self, const btCollisionObject& object, std::vector<ColliderRecord*>& triggers)
{
    const ObjectView view = Describe(object);
    // Parts of the same body are refused before any trigger is noted.
    if (!view.Enabled || view.Body == self.body) {
        return false;
    }
    if (view.Trigger) {
        auto* trigger = const_cast<ColliderRecord*>(view.Single);
        if (trigger != nullptr && MayMeet(self, *trigger) &&
            std::find(triggers.begin(), triggers.end(), trigger) == triggers.end()) {
            triggers.push_back(trigger);
        }
        // Refusing the trigger keeps it out of the narrow test; noting it above is the only effect
        // it has on the sweep.
        return false;
    }
    // An object standing for several colliders passes whole here, and the one actually hit is
    // judged later in addSingleResult.
    return view.Single == nullptr || CollidersMeet(self, *view.Single);
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info)
{
    // For a compound shape Bullet puts the child's index in the triangle field; -1 stands for no
    // part information.
    return info != nullptr ? info->m_triangleIndex : -1;
}

// A null Other means that nothing was hit. Fraction runs from 0 at the start of the sweep to 1 at
// its end.
struct FlightHit {
    ColliderRecord* Other = nullptr;
    btVector3 Point{0, 0, 0};
    btVector3 Normal{0, 0, 0}; // from the surface toward the swept body
    float Fraction = 1.0f;
};

// Keeps the nearest surface that the motion really heads into. It holds references to the collider
// and the trigger list, so both must outlive the sweep.
class FlightCollector : public btCollisionWorld::ConvexResultCallback {
public:
    FlightCollector(const ColliderRecord& self, const btVector3& direction, std::vector<ColliderRecord*>& triggers)
        : self(self), direction(direction), triggers(triggers)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return MayVisit(self, *static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        ColliderRecord* other = ResolveCollider(*result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the unchanged fraction drops this result, and the sweep can still find
        // surfaces farther on.
        if (other == nullptr || other->desc.Trigger || !MayMeet(self, *other)) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        normal.safeNormalize();
        // Head-on motion gives -1, sliding along the surface 0 and leaving it a positive value;
        // anything above -0.001 is skipped. Without this, the surface just bounced off could stop
        // the next sweep at once.
        if (normal.dot(direction) > -HeadingIntoSurface) {
            return m_closestHitFraction;
        }
        // Lowering the closest fraction makes Bullet pass over whatever lies farther away.
        m_closestHitFraction = result.m_hitFraction;
        hit = {other, result.m_hitPointLocal, normal, result.m_hitFraction};
        return result.m_hitFraction;
    }

    FlightHit hit;

private:
    const ColliderRecord& self;
    btVector3 direction;
    std::vector<ColliderRecord*>& triggers;
};

// What a body just launched already overlaps: solids become hits, triggers
// candidates for the overlap test.
class LaunchOverlaps : public btCollisionWorld::ContactResultCallback {
public:
    // Needs a body with a swept part, since the pointer is dereferenced here.
    LaunchOverlaps(const BodyRecord& body, std::vector<ColliderRecord*>& triggers)
        : self(*body.SweptPart()), rigid(*body.rigid), triggers(triggers)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &object != &rigid && MayVisit(self, object, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override
    {
        // Bullet may put either object first, so the part index and the normal's sign below both
        // depend on which side the body is on.
        const bool selfFirst = wrapper0->getCollisionObject() == &rigid;
        const btCollisionObject& object = *(selfFirst ? wrapper1 : wrapper0)->getCollisionObject();
        ColliderRecord* other = ResolveCollider(object, selfFirst ? index1 : index0);
        // Bullet also gives points for shapes that are close but still apart; a positive distance
        // is such a gap and no overlap.
        if (other == nullptr || other->desc.Trigger || point.getDistance() > 0 || !MayMeet(self, *other) ||
            HitsAlready(*other)) {
            return 0;
        }
        // Bullet's normal points from the second object toward the first.
        const btVector3 normal = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // Fraction 0, because the overlap exists before any motion.
        hits[count++] = {other, point.getPositionWorldOnB(), normal, 0.0f};
        return 0;
    }

    std::array<FlightHit, MostHitsPerStep> hits;
    int count = 0;

private:
    bool HitsAlready(const ColliderRecord& other) const
    {
        // A full array counts as a hit already known, which keeps the write in addSingleResult
        // within bounds. Otherwise each collider is listed once, however many contact points it
        // gives.
        return count == MostHitsPerStep || std::any_of(hits.begin(), hits.begin() + count,
                                                       [&](const FlightHit& hit) { return hit.Other == &other; });
    }

    const ColliderRecord& self;
    const btCollisionObject& rigid;
    std::vector<ColliderRecord*>& triggers;
};

// Answers yes or no for one pair: a single point at distance zero or less is enough, and later
// points can't undo it.
class OverlapProbe : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        overlaps = overlaps || point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

// Takes the stored velocity and not the live one, which Bounce may already have changed with its
// impulse before the hit is reported. A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderRecord& collider)
{
    return collider.body != nullptr ? collider.body->velocityBeforeStep : Vector3::Zero();
}

// The pair as the tracker takes it: A sorts before B.
ContactTracker::Candidate PairOf(const ColliderRecord& self, const ColliderRecord& other)
{
    // Ordering by id gives the same pair the same A and B whichever of them is the swept one.
    const bool selfFirst = self.id < other.id;
    const ColliderRecord& a = selfFirst ? self : other;
    const ColliderRecord& b = selfFirst ? other : self;
    ContactTracker::Candidate candidate;
    candidate.Contact.A = a.id;
    candidate.Contact.B = b.id;
    candidate.Contact.BodyA = a.body != nullptr ? a.body->id : BodyId{};
    candidate.Contact.BodyB = b.body != nullptr ? b.body->id : BodyId{};
    candidate.Contact.UserDataA = a.desc.UserData;
    candidate.Contact.UserDataB = b.desc.UserData;
    candidate.Contact.RelativeVelocity = VelocityOf(a) - VelocityOf(b);
    candidate.ATrigger = a.desc.Trigger;
    candidate.BTrigger = b.desc.Trigger;
    return candidate;
}

void ReportHit(WorldState& state, const ColliderRecord& self, const FlightHit& hit)
{
    ContactTracker::Candidate candidate = PairOf(self, *hit.Other);
    const bool selfFirst = candidate.Contact.A == self.id;
    ContactPoint& point = candidate.Contact.Points[0];
    point.Point = FromBullet(hit.Point);
    point.PointOnA = point.Point;
    point.PointOnB = point.Point;
    // The hit's normal points toward the swept body; flipping it when that body is B makes the
    // reported normal point toward A in both cases.
    point.Normal = FromBullet(selfFirst ? hit.Normal : -hit.Normal);
    candidate.Contact.PointCount = 1;
    candidate.Pushed = true;
    state.tracker.AddCandidate(candidate);
}

// As Bullet integrates a body: forces and gravity, then drag.
btVector3 VelocityForFlight(btRigidBody& rigid, float deltaTime)
{
    btVector3 velocity = rigid.getLinearVelocity();
    // Gravity is already an acceleration, while the force has to be divided by the mass first.
    velocity += (rigid.getGravity() + rigid.getTotalForce() * rigid.getInvMass()) * deltaTime;
    // The forces are used up by this step; left in place, they would push again in the next one.
    rigid.clearForces();
    if (rigid.getLinearDamping() > 0.0f) {
        // The power makes drag independent of the step length: damping 0.2 leaves 0.8 of the speed
        // after one second, whether in one step or sixty.
        velocity *= std::pow(1.0f - rigid.getLinearDamping(), deltaTime);
    }
    // The factor works per axis, so an axis with factor 0 doesn't move.
    return velocity * rigid.getLinearFactor();
}

// Loses the part of the velocity into the surface and gets it back times the
// bounciness; a dynamic body hit takes the momentum the swept one lost.
btVector3 Bounce(const BodyRecord& body, const FlightHit& hit, const btVector3& velocity)
{
    const float into = velocity.dot(hit.Normal);
    // The normal points at the body, so a negative value means moving into the surface; otherwise
    // there is nothing to reflect.
    if (into >= 0.0f) {
        return velocity;
    }
    const float bounciness =
        PhysicMaterial::CombinedBounciness(body.SweptPart()->desc.Material, hit.Other->desc.Material);
    // At speed 10 straight into the surface with bounciness 0.5, `into` is -10 and 15 is added
    // along the normal, which leaves 5 away from it. With bounciness 0 only the motion along the
    // surface remains.
    const btVector3 after = velocity - hit.Normal * ((1.0f + bounciness) * into);
    BodyRecord* other = hit.Other->body;
    // Static and kinematic colliders take no push, but the swept body bounces off them all the
    // same.
    if (other != nullptr && other->GetMotion() == Motion::Dynamic && other->inWorld) {
        // Velocity lost times mass, pointing into the surface. The floor avoids dividing by an
        // inverse mass of zero.
        const btVector3 impulse = (velocity - after) * (1.0f / std::max(body.rigid->getInvMass(), 1e-6f));
        // Bullet expects the offset from the centre of mass, so a hit off centre also makes the
        // other body spin.
        other->rigid->applyImpulse(impulse, hit.Point - other->rigid->getCenterOfMassPosition());
        // A sleeping body would otherwise not act on the impulse.
        other->rigid->activate(true);
    }
    return after;
}

// Damps the spin and turns the pose by it. The position is left alone, as Sweep has already
// settled it.
void Turn(btRigidBody& rigid, btTransform& pose, float deltaTime)
{
    btVector3 angular = rigid.getAngularVelocity();
    if (angular.length2() == 0.0f) {
        return;
    }
    angular *= std::pow(1.0f - rigid.getAngularDamping(), deltaTime);
    rigid.setAngularVelocity(angular);
    {
        btTransform turned;
        // Integrated with no linear velocity, and only the rotation is copied back.
        btTransformUtil::integrateTransform(pose, btVector3(0, 0, 0), angular, deltaTime, turned);
        pose.setBasis(turned.getBasis());
    }
}

// Reports what the body touches where it starts, without changing its velocity. The same test adds
// the triggers there to the scratch list.
void ReportLaunchOverlaps(WorldState& state, BodyRecord& body)
{
    LaunchOverlaps overlaps(body, state.sweptTriggerScratch);
    state.bullet.World().contactTest(body.rigid.get(), overlaps);
    for (int i = 0; i < overlaps.count; ++i) {
        ReportHit(state, *body.SweptPart(), overlaps.hits[static_cast<size_t>(i)]);
    }
}

// Sweeps for the rest of the step from `pose`; returns the velocity after the hits.
btVector3 Sweep(WorldState& state, BodyRecord& body, btTransform& pose, btVector3 velocity, float remaining)
{
    const ColliderRecord& part = *body.SweptPart();
    // The cast relies on MovesItself, which accepts only a convex part.
    const auto& shape = static_cast<const btConvexShape&>(*part.shape);
    const btTransform local = part.LocalTransform();
    // After the fourth hit the loop ends and the time still left is dropped, but the velocity from
    // the last bounce is kept.
    for (int i = 0; i < MostHitsPerStep && remaining > 0.0f; ++i) {
        const btVector3 motion = velocity * remaining;
        const float length = motion.length();
        if (length < ShortestMotion) {
            break;
        }
        const btVector3 direction = motion / length;
        FlightCollector collector(part, direction, state.sweptTriggerScratch);
        const btTransform from = pose * local;
        btTransform to = from;
        // Both ends share one rotation, so the shape doesn't turn during the sweep; the step's
        // spin is applied afterwards in Turn.
        to.setOrigin(from.getOrigin() + motion);
        state.bullet.World().convexSweepTest(&shape, from, to, collector, 0.0f);
        if (collector.hit.Other == nullptr) {
            pose.setOrigin(pose.getOrigin() + motion);
            break;
        }
        // For a motion of length 2 hit at fraction 0.5, the body travels 0.999. A hit closer than
        // the gap gives 0, so the body is never moved backwards.
        const float travel = std::max(0.0f, collector.hit.Fraction * length - Skin);
        pose.setOrigin(pose.getOrigin() + direction * travel);
        // Only the time for the distance really covered is used up; 0.999 of 2 leaves 0.5005 of
        // it. A travel of 0 uses none, so the hit limit is what ends such a loop.
        remaining *= 1.0f - travel / length;
        velocity = Bounce(body, collector.hit, velocity);
        ReportHit(state, part, collector.hit);
    }
    return velocity;
}

bool Overlaps(WorldState& state, BodyRecord& body, const ColliderRecord& trigger)
{
    OverlapProbe probe;
    // The test reads the body's pose from its Bullet object, so the final pose must have been
    // written before this.
    state.bullet.World().contactPairTest(body.rigid.get(), &state.ObjectOf(trigger), probe);
    return probe.overlaps;
}

// The triggers it is inside now, among those it met on the way and those it
// was inside before.
void ReportTriggers(WorldState& state, BodyRecord& body)
{
    std::vector<ColliderRecord*>& candidates = state.sweptTriggerScratch;
    // A body almost at rest makes no sweep and so meets no trigger on the way; the list from the
    // last step keeps those it is still inside.
    for (ColliderId id : body.sweptTriggers) {
        ColliderRecord* trigger = state.colliders.Get(id);
        // The collider may have been removed since the last step, in which case its id finds
        // nothing.
        if (trigger != nullptr && std::find(candidates.begin(), candidates.end(), trigger) == candidates.end()) {
            candidates.push_back(trigger);
        }
    }
    body.sweptTriggers.clear();
    const ColliderRecord& part = *body.SweptPart();
    for (ColliderRecord* trigger : candidates) {
        // The conditions are checked again because a collider remembered from the last step may
        // have been changed since.
        if (trigger->desc.Trigger && MayMeet(part, *trigger) && Overlaps(state, body, *trigger)) {
            body.sweptTriggers.push_back(trigger->id);
            ContactTracker::Candidate candidate = PairOf(part, *trigger);
            candidate.Pushed = true;
            state.tracker.AddCandidate(candidate);
        }
    }
}

} // namespace

bool MovesItself(const BodyRecord& body)
{
    // With no solid part the body still qualifies and simply flies without touching. More than one
    // part, or a part that isn't convex, can't go through the single convex sweep.
    return body.desc.SweptFlight && body.character == nullptr &&
           (body.solidParts.empty() || (body.solidParts.size() == 1 && body.solidParts.front()->shape->isConvex()));
}

void FlySwept(WorldState& state, BodyRecord& body, float deltaTime)
{
    btRigidBody& rigid = *body.rigid;
    btTransform pose = rigid.getWorldTransform();
    btVector3 velocity = VelocityForFlight(rigid, deltaTime);
    if (body.SweptPart() == nullptr) {
        pose.setOrigin(pose.getOrigin() + velocity * deltaTime); // nothing to touch with
    } else {
        state.sweptTriggerScratch.clear();
        if (body.sweptJustLaunched) {
            body.sweptJustLaunched = false;
            // The Bullet object still has its starting pose here, which is the one to test for
            // launch overlaps.
            ReportLaunchOverlaps(state, body);
        }
        velocity = Sweep(state, body, pose, velocity, deltaTime);
    }
    Turn(rigid, pose, deltaTime);
    // Written before ReportTriggers, which tests overlaps at the end of the motion. The
    // interpolation pose is set to match, so the two don't disagree.
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.setLinearVelocity(velocity);
    if (body.SweptPart() != nullptr) {
        ReportTriggers(state, body);
    }
}

} // namespace Engine::PhysicsInternal
