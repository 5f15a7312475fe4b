/*
 * Hands the registry four component types, the player profile, settings, match rewards and bundle
 * shop, with one template call for each type.
 */
#include "game/profile/ProfileComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/profile/BundleShop.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/RewardManager.h"
#include "game/profile/Settings.h"

namespace Development::Profile {

void RegisterProfileComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PlayerProfile>();
    registry.Register<Settings>();
    registry.Register<RewardManager>();
    registry.Register<BundleShop>();
}

} // namespace Development::Profile
