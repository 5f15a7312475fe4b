#pragma once

namespace Engine {

// The runtime's view of one scene's physics world. The physics library
// implements it; with none installed, scenes simply have no world.
class IPhysicsWorld {
public:
    virtual ~IPhysicsWorld() = default;
    // Pushes moved bodies, advances the world by one fixed step, reads poses back.
    virtual void Step(float fixedDeltaTime) = 0;
    // Contact, trigger enter and trigger exit callbacks of the last step.
    virtual void DeliverCallbacks() = 0;
};

} // namespace Engine
