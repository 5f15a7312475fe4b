#pragma once

namespace Engine {

class ComponentRegistry;

// AudioSource and AudioListener by the names data files use for them.
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace Engine
