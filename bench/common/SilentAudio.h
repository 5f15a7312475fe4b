#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine::Bench {

// Sounds as a device takes them: started and forgotten. (The default backend
// records every play for tests, which is not what a match pays for.)
class SilentAudio : public IAudioBackend {
public:
    bool HasClip(std::string_view) const override { return true; }
    AudioVoice Play(std::string_view, float, bool) override { return ++voices; }
    void Stop(AudioVoice) override {}
    void SetLooping(AudioVoice, bool) override {}
    void SetVolume(AudioVoice, float) override {}
    bool IsPlaying(AudioVoice) const override { return false; }
    void StopAll() override {}
    void SetMasterVolume(float volume) override { master = volume; }
    float GetMasterVolume() const override { return master; }
    void Update(float) override {}

private:
    AudioVoice voices = 0;
    float master = 1.0f;
};

} // namespace Engine::Bench
