#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Engine::PhysicsInternal {

// Bullet's world with two changes to its predicted ("speculative") contacts:
// only bodies that ask for them get them (SpeculativeContactsFlag), since a
// predicted contact carries no bounce and slows a fast ricochet before it
// touches; and the list of them keeps its memory between steps, where Bullet
// frees and regrows it every step.
ATTRIBUTE_ALIGNED16(class) ServerDynamicsWorld : public btDiscreteDynamicsWorld
{
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    ServerDynamicsWorld(btDispatcher * dispatcher, btBroadphaseInterface * broadphase, btConstraintSolver * solver,
                        btCollisionConfiguration * configuration);

    // True for the manifolds that hold this step's predicted contacts.
    bool IsPredictive(const btPersistentManifold* manifold) const;

protected:
    void createPredictiveContacts(btScalar timeStep) override;

private:
    btAlignedObjectArray<btRigidBody*> speculativeBodies;
};

} // namespace Engine::PhysicsInternal
