/*
 * Plays sounds through the current backend and remembers a single voice, the one Play started. The
 * voices of one-shots are not kept, so Stop, SetLoop and SetVolume don't reach them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/math/Mathf.h"

namespace Engine {

void AudioSource::Play()
{
    // Stopping comes before the check, so Play on a disabled source or one without a clip still
    // ends the old sound.
    Stop();
    if (!IsActiveAndEnabled() || !Clip.IsSet()) {
        return;
    }
    voice = Audio::Backend().Play(Clip.Name, Mathf::Clamp01(Volume), Loop);
}

void AudioSource::Stop()
{
    if (voice != NoVoice) {
        Audio::Backend().Stop(voice);
        voice = NoVoice;
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (IsActiveAndEnabled() && clip.IsSet()) {
        // The product is clamped, not its factors: Volume 0.5 with a scale of 3 plays at 1.
        Audio::Backend().Play(clip.Name, Mathf::Clamp01(Volume * volumeScale), false);
    }
}

bool AudioSource::IsPlaying() const
{
    // The stored id outlives a clip that ran out, so the backend has to be asked.
    return voice != NoVoice && Audio::Backend().IsPlaying(voice);
}

void AudioSource::SetLoop(bool loop)
{
    Loop = loop;
    if (voice != NoVoice) {
        Audio::Backend().SetLooping(voice, loop);
    }
}

void AudioSource::SetVolume(float volume)
{
    Volume = volume;
    if (voice != NoVoice) {
        Audio::Backend().SetVolume(voice, Mathf::Clamp01(volume));
    }
}

void AudioSource::OnEnabled()
{
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisabled()
{
    Stop();
}

} // namespace Engine
