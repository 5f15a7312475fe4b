#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// A sound started by Play, or NoVoice. Ids are never reused, so asking about a
// voice that has finished is harmless.
using AudioVoice = std::uint32_t;
inline constexpr AudioVoice NoVoice = 0;

// Where sounds go: SDL_mixer in a window build, a recorder in tests and
// headless runs. Clips are named by their file names without extension.
// Volumes are 0 .. 1 and are multiplied by the master volume. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual bool HasClip(std::string_view clip) const = 0;
    // NoVoice when the clip is unknown or nothing can play it.
    virtual AudioVoice Play(std::string_view clip, float volume, bool loop) = 0;
    AudioVoice PlayOneShot(std::string_view clip, float volume = 1.0f) { return Play(clip, volume, false); }
    virtual void Stop(AudioVoice voice) = 0;
    // Turning looping off lets the pass that is playing run to its end.
    virtual void SetLooping(AudioVoice voice, bool loop) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual void StopAll() = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float GetMasterVolume() const = 0;

    // Once a frame: forgets finished voices.
    virtual void Update(float deltaSeconds) = 0;
};

} // namespace Engine
