/*
 * Fills a component registry with the engine's user-interface widgets. RegisterUiComponents makes
 * one Register call per type and keeps nothing itself, so a new widget needs its header included
 * here and a line of its own in that function.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& registry)
{
    registry.Register<Canvas>();
    registry.Register<RectTransform>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<Slider>();
    registry.Register<InputField>();
    registry.Register<ScrollView>();
    registry.Register<Joystick>();
}

} // namespace Engine
