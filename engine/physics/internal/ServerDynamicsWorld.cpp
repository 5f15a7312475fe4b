/*
 * Narrows Bullet's predicted contacts to the bodies flagged for them and reuses two arrays, one of
 * manifolds and one of bodies, from step to step. Each call hands back the last step's manifolds
 * before gathering bodies for the new ones.
 */
#include "engine/physics/internal/ServerDynamicsWorld.h"

#include "engine/physics/internal/Records.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace Engine::PhysicsInternal {

ServerDynamicsWorld::ServerDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                         btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration)
{
}

bool ServerDynamicsWorld::IsPredictive(const btPersistentManifold* manifold) const
{
    // The search gives the array's size when nothing matches, so an index below it means found.
    return m_predictiveManifolds.findLinearSearch(const_cast<btPersistentManifold*>(manifold)) <
           m_predictiveManifolds.size();
}

void ServerDynamicsWorld::createPredictiveContacts(btScalar timeStep)
{
    // Manifolds belong to the dispatcher, so they must be released before the list forgets them.
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    }
    m_predictiveManifolds.resize(0);

    speculativeBodies.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if ((body->getUserIndex2() & SpeculativeContactsFlag) != 0) {
            speculativeBodies.push_back(body);
        }
    }
    // Taking the address of element 0 needs a non-empty array.
    if (speculativeBodies.size() > 0) {
        createPredictiveContactsInternal(&speculativeBodies[0], speculativeBodies.size(), timeStep);
    }
}

} // namespace Engine::PhysicsInternal
