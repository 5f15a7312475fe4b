#pragma once

#include "engine/physics/CharacterDesc.h"

namespace Engine::PhysicsInternal {

class WorldState;
struct CharacterRecord;

// Moves a character capsule by sweeps: it goes as far as it can, slides along
// what it met for what is left (a few times), and is pushed out of anything
// it still overlaps. Static colliders, kinematic bodies and other capsules
// stop it; dynamic bodies and triggers do not.
MotionResult MoveCharacter(WorldState& state, CharacterRecord& character, const Vector3& delta, float deltaTime);
void PlaceCharacter(WorldState& state, CharacterRecord& character, const Vector3& position);
Vector3 CharacterPosition(const CharacterRecord& character);

} // namespace Engine::PhysicsInternal
