/*
 * Adds the audio component types to the registry it is given and keeps no state of its own.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry)
{
    registry.Register<AudioSource>();
    registry.Register<AudioListener>();
}

} // namespace Engine
