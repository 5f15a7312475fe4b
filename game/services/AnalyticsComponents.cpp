/*
 * Hands AnalyticsManager to the component registry, as the one component type registered for
 * analytics.
 */
#include "game/services/AnalyticsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AnalyticsManager.h"

namespace Development::Services {

void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<AnalyticsManager>();
}

} // namespace Development::Services
