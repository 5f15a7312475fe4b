/*
 * Solves for the local scale that yields a requested world scale, one axis at a time.
 */
#include "game/shell/Extension.h"

namespace Development {

void Extension::SetGlobalScale(Engine::Transform& transform, const Engine::Vector3& globalScale)
{
    // With the local scale at one, the world scale read next is the parents' share alone: parents
    // at 2 and a target of 3 give a local 1.5.
    transform.SetLocalScale(Engine::Vector3::One());
    const Engine::Vector3 world = transform.GetLossyScale();
    transform.SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

} // namespace Development
