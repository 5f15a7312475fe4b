#include "game/profile/ProfileComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Settings.h"

namespace Development::Profile {

void RegisterProfileComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PlayerProfile>();
    registry.Register<Settings>();
}

} // namespace Development::Profile
