#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Qa {

// The match meter, its panel and the match timer.
void RegisterQaComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Qa
