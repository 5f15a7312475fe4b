#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Daily {

// Registers the daily ladder's and the chests' component types, and gives the
// profile its ladder record.
void RegisterRewardComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Daily
