#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Ui {

// The heads-up display, the match screens and the menu's own widgets.
void RegisterGameUiComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Ui
