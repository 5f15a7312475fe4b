#pragma once

namespace Engine {

class ComponentRegistry;

// The user-interface components by the names data files use for them:
// Canvas, RectTransform, Image, Text, Button, Toggle, Slider, InputField,
// ScrollView, Joystick.
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace Engine
