/*
 * Passes the master volume to the current backend, clamped to 0 .. 1; no listener object stores
 * it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/math/Mathf.h"

namespace Engine {

void AudioListener::SetVolume(float volume)
{
    Audio::Backend().SetMasterVolume(Mathf::Clamp01(volume));
}

float AudioListener::GetVolume()
{
    return Audio::Backend().GetMasterVolume();
}

} // namespace Engine
