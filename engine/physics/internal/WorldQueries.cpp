/*
 * Answers rays, sphere casts, convex sweeps and sphere overlaps, turning Bullet's callbacks into
 * hits on single colliders. Rays, sphere casts and overlaps run twice with one collector, first
 * against Bullet's world and then against the list of swept bodies kept apart, so the nearest hit
 * or the full list covers both. Filtering also has two levels: a whole object is let through if it
 * may hold an acceptable collider, then the collider actually hit is checked. Convex sweeps for a
 * mover look only at Bullet's world and add the mover's own rules.
 */
#include "engine/physics/internal/WorldQueries.h"

#include "engine/physics/internal/BulletMath.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsInternal {

namespace {

// Longest query the world answers; "no limit" is clamped to it.
constexpr float LongestQuery = 10000.0f;
// A sweep hit counts only when the motion heads into the surface by at least
// this much (cosine); grazing and departing hits are skipped.
constexpr float HeadingIntoSurface = 1e-3f;

const btCollisionObject* ProxyObject(const btBroadphaseProxy* proxy)
{
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info)
{
    // The triangle field doubles as the child index of a compound shape, and -1 means that Bullet
    // gave no part information.
    return info != nullptr ? info->m_triangleIndex : -1;
}

QueryHit MakeHit(const ColliderRecord& collider, const btVector3& point, const btVector3& normal, float distance)
{
    QueryHit hit;
    hit.Collider = collider.id;
    hit.Body = collider.body != nullptr ? collider.body->id : BodyId{};
    hit.UserData = collider.desc.UserData;
    hit.Point = FromBullet(point);
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.Normal = FromBullet(normal.length2() > 0 ? normal.normalized() : normal);
    hit.Distance = distance;
    return hit;
}

// Checks a query and shortens its distance in place, so callers must use the changed value
// afterwards, both for the end point and for turning fractions into distances.
bool UsableQuery(const Vector3& direction, float& maxDistance)
{
    // NaN needs its own test, because comparing it with 0 is false. The squared limit refuses
    // directions shorter than about a millionth, which can't be normalized well.
    if (!direction.IsFinite() || direction.SqrMagnitude() < 1e-12f || std::isnan(maxDistance) || maxDistance <= 0) {
        return false;
    }
    // An infinite distance becomes 10000 here, which keeps the end point finite.
    maxDistance = std::min(maxDistance, LongestQuery);
    return true;
}

// Works in two ways: with a list it stores every accepted hit, without one it keeps only the
// nearest in `best`. The filter is held by reference and must outlive the collector.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const btVector3& from, const btVector3& to, float length, const QueryFilter& filter,
                 std::vector<QueryHit>* all)
        : from(from), to(to), length(length), filter(filter), all(all)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectAccepted(*ProxyObject(proxy), filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const ColliderRecord* collider =
            ResolveCollider(*result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // The object passed because some part of it was acceptable; this part may not be, and the
        // ray then goes on as if it weren't there.
        if (collider == nullptr || !ColliderAccepted(*collider, filter)) {
            return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        // The fraction is a share of the whole ray: 0.25 of a ray of length 40 is a distance of
        // 10.
        const QueryHit hit = MakeHit(*collider, from.lerp(to, fraction), normal, fraction * length);
        // hasHit() looks at this pointer, so without setting it Raycast would report a miss.
        m_collisionObject = result.m_collisionObject;
        if (all != nullptr) {
            all->push_back(hit);
            // The unchanged fraction keeps the ray at full length, so colliders behind this one
            // are reported too.
            return m_closestHitFraction;
        }
        best = hit;
        // Shortens the ray for the rest of the query, including the later pass over swept bodies,
        // so a farther hit doesn't replace this one.
        m_closestHitFraction = fraction;
        return fraction;
    }

    QueryHit best;

private:
    btVector3 from;
    btVector3 to;
    float length;
    const QueryFilter& filter;
    std::vector<QueryHit>* all;
};

// Keeps the nearest surface the sweep heads into. With a mover, its own rules apply on top of the
// filter; a null mover leaves only the filter.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const btVector3& motion, const QueryFilter& filter, const ColliderRecord* mover)
        : motion(motion), filter(filter), mover(mover)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const btCollisionObject& object = *ProxyObject(proxy);
        // The object check asks about body and kind of motion, while layers and ignored colliders
        // are checked for each part in addSingleResult.
        return ObjectAccepted(object, filter) && (mover == nullptr || MoverMayMeet(*mover, object));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const ColliderRecord* collider =
            ResolveCollider(*result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (collider == nullptr || !ColliderAccepted(*collider, filter) ||
            (mover != nullptr && !MoverMayMeet(*mover, *collider))) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        normal.safeNormalize();
        // Straight into a surface gives -1 and along it 0, so a shape sliding on a floor isn't
        // stopped by that floor.
        if (normal.dot(motion.normalized()) > -HeadingIntoSurface) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        hit.Fraction = result.m_hitFraction;
        // The distance is left at 0 because the collector knows only the fraction; SphereCast
        // fills it in.
        hit.Hit = MakeHit(*collider, result.m_hitPointLocal, normal, 0.0f);
        found = true;
        return result.m_hitFraction;
    }

    SweepHit hit;
    bool found = false;

private:
    btVector3 motion;
    const QueryFilter& filter;
    const ColliderRecord* mover;
};

// Writes the id of each touched collider to the caller's list. One collider can appear several
// times, once per contact point, and OverlapSphere removes the repeats.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter, std::vector<ColliderId>& out)
        : probe(probe), filter(filter), out(out)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ProxyObject(proxy) != &probe && ObjectAccepted(*ProxyObject(proxy), filter);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override
    {
        // The probe may come first or second in the pair, and the part index must be taken from
        // the other side.
        const bool probeFirst = wrapper0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? wrapper1 : wrapper0;
        const ColliderRecord* collider = ResolveCollider(*other->getCollisionObject(), probeFirst ? index1 : index0);
        // Bullet also reports near misses with a positive distance, and these don't count as
        // overlaps.
        if (point.getDistance() <= 0 && collider != nullptr && ColliderAccepted(*collider, filter)) {
            out.push_back(collider->id);
        }
        return 0;
    }

private:
    const btCollisionObject& probe;
    const QueryFilter& filter;
    std::vector<ColliderId>& out;
};

// A swept body is tested alone against the query, past a box test.
btTransform PartPose(const BodyRecord& body)
{
    // The collider may sit off the body's origin, so its own pose is applied inside the body's.
    // Needs a body with a swept part.
    return body.rigid->getWorldTransform() * body.SweptPart()->LocalTransform();
}

bool BoxesMeet(const BodyRecord& body, const btVector3& queryMin, const btVector3& queryMax)
{
    btVector3 min;
    btVector3 max;
    // These bodies aren't in the broadphase, so their box is worked out from the current pose for
    // each query.
    body.SweptPart()->shape->getAabb(PartPose(body), min, max);
    return TestAabbAgainstAabb2(min, max, queryMin, queryMax);
}

// Gives the box around two points in any order, widened on each side by `grow`. Points (0, 0, 0)
// and (3, -2, 0) with grow 1 give (-1, -3, -1) to (4, 1, 1).
void SortedBox(const btVector3& a, const btVector3& b, float grow, btVector3& min, btVector3& max)
{
    min = a;
    max = a;
    min.setMin(b);
    max.setMax(b);
    min -= btVector3(grow, grow, grow);
    max += btVector3(grow, grow, grow);
}

template <class Visit>
void ForSweptIn(const SweptBodies& swept, const QueryFilter& filter, const btVector3& min, const btVector3& max,
                Visit&& visit)
{
    // The single tests that follow don't ask the collector's needsCollision, so the filter is
    // applied here. A body without a solid part is skipped, which the box test and the visitors
    // rely on.
    for (BodyRecord* body : swept) {
        if (body->SweptPart() != nullptr && ColliderAccepted(*body->SweptPart(), filter) &&
            BoxesMeet(*body, min, max)) {
            visit(*body);
        }
    }
}

void RaycastSwept(const SweptBodies& swept, const btVector3& from, const btVector3& to, const QueryFilter& filter,
                  RayCollector& collector)
{
    btVector3 min;
    btVector3 max;
    SortedBox(from, to, 0.0f, min, max);
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    // The collector still holds the fraction from the world's pass, so in nearest mode a swept
    // body counts only if it is closer.
    ForSweptIn(swept, filter, min, max, [&](BodyRecord& body) {
        btCollisionWorld::rayTestSingle(fromPose, toPose, body.rigid.get(), body.SweptPart()->shape.get(),
                                        PartPose(body), collector);
    });
}

void SphereCastSwept(const SweptBodies& swept, const btSphereShape& sphere, const btTransform& from,
                     const btTransform& to, const QueryFilter& filter, SweepCollector& collector)
{
    btVector3 min;
    btVector3 max;
    // The box around the path of the centre is widened by the radius to cover the whole moving
    // sphere.
    SortedBox(from.getOrigin(), to.getOrigin(), sphere.getRadius(), min, max);
    ForSweptIn(swept, filter, min, max, [&](BodyRecord& body) {
        btCollisionWorld::objectQuerySingle(&sphere, from, to, body.rigid.get(), body.SweptPart()->shape.get(),
                                            PartPose(body), collector, 0.0f);
    });
}

void OverlapSwept(btCollisionWorld& world, const SweptBodies& swept, btCollisionObject& probe, float radius,
                  const QueryFilter& filter, OverlapCollector& collector)
{
    const btVector3 centre = probe.getWorldTransform().getOrigin();
    btVector3 min;
    btVector3 max;
    // With the same point given twice, the box is simply the bounds of the sphere.
    SortedBox(centre, centre, radius, min, max);
    ForSweptIn(swept, filter, min, max,
               [&](BodyRecord& body) { world.contactPairTest(&probe, body.rigid.get(), collector); });
}

} // namespace

// The layer test needs only one shared bit: layer bit 4 passes a mask of 6 but not a mask of 3.
bool ColliderAccepted(const ColliderRecord& collider, const QueryFilter& filter)
{
    return collider.desc.Enabled && (collider.layerBit & filter.LayerMask) != 0 &&
           (filter.IncludeTriggers || !collider.desc.Trigger);
}

bool ObjectAccepted(const btCollisionObject& object, const QueryFilter& filter)
{
    // The user index has to be checked before the cast, since it says which kind of record the
    // pointer leads to.
    if (object.getUserIndex() == OwnerCollider) {
        return ColliderAccepted(*static_cast<const ColliderRecord*>(object.getUserPointer()), filter);
    }
    if (object.getUserIndex() != OwnerBody) {
        return false;
    }
    const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
    // One acceptable part lets the whole body through, and the collectors then judge the part
    // really hit. A body with no solid parts is refused.
    return std::any_of(body->solidParts.begin(), body->solidParts.end(),
                       [&](const ColliderRecord* part) { return ColliderAccepted(*part, filter); });
}

// Leaves out the mover's own body and all dynamic bodies, so only static and kinematic objects can
// stop it.
bool MoverMayMeet(const ColliderRecord& mover, const btCollisionObject& object)
{
    const ObjectView view = Describe(object);
    return view.Body != mover.body && view.Kind != Motion::Dynamic;
}

// Looks only at the mover's mask against the other's layer, not the reverse. The mover is expected
// to have a body: with none, its null pointer would equal that of static colliders and refuse
// them.
bool MoverMayMeet(const ColliderRecord& mover, const ColliderRecord& other)
{
    return other.body != mover.body && (mover.layerMask & other.layerBit) != 0 && !mover.Ignores(other);
}

bool SweepConvex(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, const QueryFilter& filter, const ColliderRecord* mover, SweepHit& result)
{
    const btVector3 motion = to.getOrigin() - from.getOrigin();
    // A motion shorter than about a millionth has no direction to compare with surface normals. As
    // with a miss, `result` is left untouched.
    if (motion.length2() < 1e-12f) {
        return false;
    }
    SweepCollector collector(motion, filter, mover);
    world.convexSweepTest(&shape, from, to, collector, 0.0f);
    if (!collector.found) {
        return false;
    }
    result = collector.hit;
    return true;
}

bool Raycast(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, const Vector3& direction,
             float maxDistance, QueryHit& hit, const QueryFilter& filter)
{
    // On a bad query or a miss `hit` keeps its old content, so callers must look at the return
    // value first.
    if (!UsableQuery(direction, maxDistance)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction.Normalized()) * maxDistance;
    RayCollector collector(from, to, maxDistance, filter, nullptr);
    // The world goes first and the swept bodies second, sharing the collector and so its closest
    // fraction.
    world.rayTest(from, to, collector);
    RaycastSwept(swept, from, to, filter, collector);
    if (!collector.hasHit()) {
        return false;
    }
    hit = collector.best;
    return true;
}

int RaycastAll(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, const Vector3& direction,
               float maxDistance, std::vector<QueryHit>& hits, const QueryFilter& filter)
{
    // Cleared before the checks, so an unusable query leaves an empty list and not old hits.
    hits.clear();
    if (!UsableQuery(direction, maxDistance)) {
        return 0;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction.Normalized()) * maxDistance;
    RayCollector collector(from, to, maxDistance, filter, &hits);
    world.rayTest(from, to, collector);
    RaycastSwept(swept, from, to, filter, collector);
    std::sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) {
        // Equal distances are ordered by collider id, so the result doesn't depend on the order in
        // which Bullet reported them.
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.Collider < b.Collider;
    });
    // A mesh reports every triangle the ray crosses; keep its nearest.
    auto kept = hits.begin();
    // Hits A at 2, A at 3 and B at 5 become A at 2 and B at 5. The list is sorted by distance, so
    // the first hit seen of a collider is its nearest; `kept` never gets ahead of `it`, so no
    // unread hit is overwritten.
    for (auto it = hits.begin(); it != hits.end(); ++it) {
        const auto seen =
            std::find_if(hits.begin(), kept, [&](const QueryHit& h) { return h.Collider == it->Collider; });
        if (seen == kept) {
            *kept++ = *it;
        }
    }
    hits.erase(kept, hits.end());
    return static_cast<int>(hits.size());
}

bool SphereCast(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, float radius,
                const Vector3& direction, float maxDistance, QueryHit& hit, const QueryFilter& filter)
{
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!UsableQuery(direction, maxDistance) || !(radius > 0.0f)) {
        return false;
    }
    const btSphereShape sphere(radius);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction.Normalized()) * maxDistance;
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), to);
    SweepCollector collector(to - from, filter, nullptr);
    world.convexSweepTest(&sphere, start, end, collector, 0.0f);
    SphereCastSwept(swept, sphere, start, end, filter, collector);
    if (!collector.found) {
        return false;
    }
    hit = collector.hit.Hit;
    // This is how far the centre travelled, not how far away the touched point is: fraction 0.3 of
    // 50 gives 15. It uses the shortened maximum, the same one the end point was made from.
    hit.Distance = collector.hit.Fraction * maxDistance;
    return true;
}

int OverlapSphere(btCollisionWorld& world, const SweptBodies& swept, const Vector3& centre, float radius,
                  std::vector<ColliderId>& colliders, const QueryFilter& filter)
{
    colliders.clear();
    if (!centre.IsFinite() || !(radius > 0.0f)) {
        return 0;
    }
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    // The probe is never added to the world, so its shape and pose must be set before the test,
    // which takes its bounds from them.
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapCollector collector(probe, filter, colliders);
    world.contactTest(&probe, collector);
    OverlapSwept(world, swept, probe, radius, filter, collector);
    // std::unique drops only neighbouring repeats, so the sort has to come first; it also gives
    // callers a fixed order by id.
    std::sort(colliders.begin(), colliders.end());
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    return static_cast<int>(colliders.size());
}

} // namespace Engine::PhysicsInternal
