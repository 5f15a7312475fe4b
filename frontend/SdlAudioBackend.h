#pragma once

#include "engine/audio/IAudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Frontend {

// Plays clips through SDL_mixer, each voice on a mixer channel. Clips are
// whole WAV files in memory (the game's are short). Works with
// SDL_AUDIODRIVER=dummy where there is no sound card.
class SdlAudioBackend : public Engine::IAudioBackend {
public:
    static constexpr int Channels = 32;

    // Null, with a message in `error`, when no audio device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Every .wav in `folder`, named by file name without extension; returns how
    // many loaded. A file that does not load is logged and skipped.
    int LoadFolder(const std::string& folder);
    bool LoadClip(std::string_view name, const std::string& path);
    float ClipSeconds(std::string_view clip) const;

    bool HasClip(std::string_view clip) const override;
    Engine::AudioVoice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Engine::AudioVoice voice) override;
    void SetLooping(Engine::AudioVoice voice, bool loop) override;
    void SetVolume(Engine::AudioVoice voice, float volume) override;
    bool IsPlaying(Engine::AudioVoice voice) const override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override { return masterVolume; }
    void Update(float deltaSeconds) override;

private:
    struct Clip {
        Mix_Chunk* Chunk = nullptr;
        std::uint32_t Milliseconds = 0;
    };
    struct Voice {
        Engine::AudioVoice Id = Engine::NoVoice;
        const Clip* Source = nullptr;
        std::uint64_t StartTicks = 0;
        bool Loop = false;
    };

    SdlAudioBackend(int frequency, int channelCount, std::uint16_t format);
    int ChannelOf(Engine::AudioVoice voice) const;
    void HaltVoicesOf(const Clip& clip);
    std::uint32_t LengthOf(const Mix_Chunk& chunk) const;

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Voice> voices; // one per mixer channel
    std::vector<std::string> warnedClips;
    Engine::AudioVoice nextVoice = 1;
    float masterVolume = 1.0f;
    int bytesPerSecond;
};

} // namespace Frontend
