/*
 * Declares the function that registers the daily quest components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::DailyQuests {

void RegisterDailyQuestComponents(Engine::ComponentRegistry& registry);

} // namespace Development::DailyQuests
