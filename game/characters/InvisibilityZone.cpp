#include "game/characters/InvisibilityZone.h"

#include "engine/physics/Collider.h"
#include "game/characters/Invisibility.h"

#include <algorithm>

namespace Development::Environment {

namespace {

Characters::Invisibility* HidingStateOf(const Engine::Collider& collider)
{
    return collider.GetSceneObject()->GetComponent<Characters::Invisibility>();
}

} // namespace

void InvisibilityZone::OnTriggerEnter(Engine::Collider& other)
{
    if (Characters::Invisibility* hiding = HidingStateOf(other)) {
        hiding->SetInvisibilityIterator(hiding->InvisibilityIterator() + 1);
    }
}

// A respawn starts the count again from 0; leaving a zone entered before it
// must not take it below.
void InvisibilityZone::OnTriggerExit(Engine::Collider& other)
{
    if (Characters::Invisibility* hiding = HidingStateOf(other)) {
        hiding->SetInvisibilityIterator(std::max(0, hiding->InvisibilityIterator() - 1));
    }
}

} // namespace Development::Environment
