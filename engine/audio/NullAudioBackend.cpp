/*
 * Imitates playback without sound: Play adds a voice to a list, Update ages the voices and drops
 * those that have run their length, and a voice counts as playing while it is on the list. Play
 * also writes to a separate record, which stopping a voice leaves untouched.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

// Play copies the length into the voice, so a change affects only sounds started afterwards.
void NullAudioBackend::SetClipLength(std::string_view clip, float seconds)
{
    clipLengths.insert_or_assign(std::string(clip), seconds);
}

bool NullAudioBackend::HasClip(std::string_view clip) const
{
    return !clip.empty();
}

float NullAudioBackend::LengthOf(std::string_view clip) const
{
    const auto found = clipLengths.find(clip);
    return found != clipLengths.end() ? found->second : 1.0f;
}

AudioVoice NullAudioBackend::Play(std::string_view clip, float volume, bool loop)
{
    if (!HasClip(clip)) {
        return NoVoice;
    }
    // Ids count up from 1, which keeps 0 free for NoVoice.
    const AudioVoice id = nextVoice++;
    voices.push_back({id, LengthOf(clip), 0.0f, Mathf::Clamp01(volume), loop});
    // Once the record is full, sounds still start and get voices, but CountPlays no longer sees
    // them.
    if (plays.size() < recordLimit) {
        plays.push_back({std::string(clip), Mathf::Clamp01(volume), loop, id});
    }
    return id;
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes
// voices.
NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoice voice)
{
    const auto found = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.Id == voice; });
    return found != voices.end() ? &*found : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoice voice) const
{
    // The other overload changes nothing itself, and its result becomes const again on return.
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

void NullAudioBackend::Stop(AudioVoice voice)
{
    std::erase_if(voices, [voice](const Voice& v) { return v.Id == voice; });
}

void NullAudioBackend::SetLooping(AudioVoice voice, bool loop)
{
    if (Voice* found = Find(voice)) {
        found->Loop = loop;
    }
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume)
{
    if (Voice* found = Find(voice)) {
        found->Volume = Mathf::Clamp01(volume);
    }
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const
{
    return Find(voice) != nullptr;
}

void NullAudioBackend::StopAll()
{
    voices.clear();
}

void NullAudioBackend::SetMasterVolume(float volume)
{
    masterVolume = Mathf::Clamp01(volume);
}

void NullAudioBackend::Update(float deltaSeconds)
{
    for (Voice& voice : voices) {
        voice.Elapsed += deltaSeconds;
        // A length of 0 is kept away from fmod, which would give NaN; such a voice stays listed
        // while it loops. With length 1, an elapsed time of 1.2 wraps to 0.2, leaving 0.8 seconds
        // of the pass.
        if (voice.Loop && voice.Length > 0.0f) {
            // A looping voice stays in its current pass, so turning looping
            // off later ends it at the end of that pass.
            voice.Elapsed = std::fmod(voice.Elapsed, voice.Length);
        }
    }
    // A one-second clip updated in steps of 0.25 ends in the fourth Update.
    std::erase_if(voices, [](const Voice& v) { return !v.Loop && v.Elapsed >= v.Length; });
}

int NullAudioBackend::CountPlays(std::string_view clip) const
{
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [clip](const AudioPlayRecord& p) { return p.Clip == clip; }));
}

} // namespace Engine
