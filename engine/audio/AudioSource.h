#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/ComponentOf.h"

namespace Engine {

// Plays sounds for its object. Play starts Clip from the beginning on this
// source (replacing what the source was playing) at Volume, looping when Loop
// is set; PlayOneShot plays another clip beside it at Volume times a scale.
// Nothing plays while the source is inactive or disabled, and disabling it
// stops its clip (one-shots run out on their own). Turning Loop off while a
// looping clip plays lets the pass that is playing finish.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClip Clip;
    float Volume = 1.0f;
    bool Loop = false;
    bool PlayOnEnable = false;

    template <class F>
    static void Fields(F& f)
    {
        f("Clip", &AudioSource::Clip);
        f("Volume", &AudioSource::Volume);
        f("Loop", &AudioSource::Loop);
        f("PlayOnEnable", &AudioSource::PlayOnEnable);
    }

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    bool IsPlaying() const;
    void SetLoop(bool loop);
    void SetVolume(float volume);
    AudioVoice GetVoice() const { return voice; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AudioVoice voice = NoVoice;
};

} // namespace Engine
