/*
 * Makes the quest manager and the update caller known to the engine's component registry, so they
 * can be created as components.
 */
#include "game/daily/DailyQuestComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/daily/DailyQuestManager.h"
#include "game/daily/UpdateCaller.h"

namespace Development::DailyQuests {

void RegisterDailyQuestComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<DailyQuestManager>();
    registry.Register<UpdateCaller>();
}

} // namespace Development::DailyQuests
