#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

struct AudioPlayRecord {
    std::string Clip;
    float Volume = 1.0f;
    bool Loop = false;
    AudioVoice Voice = NoVoice;
};

// Plays nothing and remembers what was asked: tests read Plays(). Every clip
// name is known; a clip lasts one second unless SetClipLength says otherwise,
// and time passes only through Update, so voices end frame by frame. The
// record stops growing at its limit, so a long headless run stays bounded.
class NullAudioBackend : public IAudioBackend {
public:
    void SetClipLength(std::string_view clip, float seconds);

    bool HasClip(std::string_view clip) const override;
    AudioVoice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    void SetLooping(AudioVoice voice, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override { return masterVolume; }
    void Update(float deltaSeconds) override;

    const std::vector<AudioPlayRecord>& Plays() const { return plays; }
    int CountPlays(std::string_view clip) const;
    void ClearPlays() { plays.clear(); }
    void SetRecordLimit(size_t limit) { recordLimit = limit; }
    int PlayingCount() const { return static_cast<int>(voices.size()); }

private:
    struct Voice {
        AudioVoice Id = NoVoice;
        float Length = 1.0f;
        float Elapsed = 0.0f;
        float Volume = 1.0f;
        bool Loop = false;
    };
    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;
    float LengthOf(std::string_view clip) const;

    std::map<std::string, float, std::less<>> clipLengths;
    std::vector<Voice> voices;
    std::vector<AudioPlayRecord> plays;
    size_t recordLimit = 10000;
    AudioVoice nextVoice = 1;
    float masterVolume = 1.0f;
};

} // namespace Engine
