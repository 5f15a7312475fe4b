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

void RegisterEffectsComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Stun>("Stun");
    registry.Register<Shield>("Shield");
    registry.Register<Healing>("Healing");
    registry.Register<Invisibility>("Invisibility");
    registry.Register<CollisionStrike>("CollisionStrike");
    registry.Register<Environment::InvisibilityZone>("InvisibilityZone");
    registry.Register<Environment::Grass>("Grass");
    registry.Register<Environment::Transparency>("Transparency");
    registry.Register<Environment::DestroyableObject>("DestroyableObject");
    registry.Register<Environment::ShakeAnimation>("ShakeAnimation");
    registry.Register<Environment::Spinner>("Spinner");
}

} // namespace Development::Characters
