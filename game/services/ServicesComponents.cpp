/*
 * Registers two component types with the caller's registry through its Register template, keeping
 * no state of its own.
 */
#include "game/services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AdsDateTimeManager.h"
#include "game/services/RateUsUi.h"

namespace Development::Services {

void RegisterServicesComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<AdsDateTimeManager>();
    registry.Register<RateUsUi>();
}

} // namespace Development::Services
