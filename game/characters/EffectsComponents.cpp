/*
 * Registers the status effects, the collision strike and the environment pieces with the engine's
 * registry.
 */
#include "game/characters/EffectsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/CollisionStrike.h"
#include "game/characters/DestroyableObject.h"
#include "game/characters/Grass.h"
#include "game/characters/Healing.h"
#include "game/characters/Invisibility.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ShakeAnimation.h"
#include "game/characters/Shield.h"
#include "game/characters/Spinner.h"
#include "game/characters/Stun.h"
#include "game/characters/Transparency.h"

namespace Development::Characters {

// Some of these work together on one object: Grass and DestroyableObject look for a ShakeAnimation
// beside them and go without shaking if there is none, while Grass adds a Transparency itself when
// it finds none. A new effect or environment component belongs in this list.
void RegisterEffectsComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Stun>();
    registry.Register<Shield>();
    registry.Register<Healing>();
    registry.Register<Invisibility>();
    registry.Register<CollisionStrike>();
    registry.Register<Environment::InvisibilityZone>();
    registry.Register<Environment::Grass>();
    registry.Register<Environment::Transparency>();
    registry.Register<Environment::DestroyableObject>();
    registry.Register<Environment::ShakeAnimation>();
    registry.Register<Environment::Spinner>();
}

} // namespace Development::Characters
