#pragma once

#include "engine/physics/internal/Records.h"

namespace Engine::PhysicsInternal {

class WorldState;

// Whether the server moves the body itself, out of Bullet's world: it asks
// for swept flight, is no character, and has at most one enabled solid
// collider, of a convex shape. It flies (swept) while dynamic.
bool MovesItself(const BodyRecord& body);

// One step of a swept body: its velocity takes gravity, forces and drag, then
// its collider is swept along the motion. At each surface it stops exactly
// there, its velocity loses the part into the surface (and gets it back
// reflected by the combined bounciness), a dynamic body hit takes the
// momentum it lost, and the rest of the step is swept on. The hits and the
// triggers it is inside at the end go to the world's contact tracker.
void FlySwept(WorldState& state, BodyRecord& body, float deltaTime);

} // namespace Engine::PhysicsInternal
