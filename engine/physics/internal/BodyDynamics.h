#pragma once

#include "engine/physics/internal/Records.h"

// The parts of a body's Bullet state that follow from its description:
// mass and inertia, gravity, collision detection and the kinematic flags.
namespace Engine::PhysicsInternal {

void ApplyMass(BodyRecord& body);
void ApplyGravity(BodyRecord& body, const Vector3& worldGravity);
void ApplyDetection(BodyRecord& body);
void ApplyMotionFlags(BodyRecord& body);
void AddForce(BodyRecord& body, const Vector3& force, ForceMode mode);
// The velocity the solver will see this step; a kinematic body's follows from
// how far it was moved since the last step.
Vector3 VelocityForStep(const BodyRecord& body, float deltaTime);
// Layer group and mask of a body's object: the union of its solid parts'.
uint32_t BodyGroup(const BodyRecord& body);
uint32_t BodyMask(const BodyRecord& body);

} // namespace Engine::PhysicsInternal
