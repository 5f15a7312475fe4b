/*
 * Plays loaded clips on SDL_mixer channels and hands out voice ids for them. The voices vector
 * runs parallel to the mixer's channels: entry i records which voice and clip channel i was last
 * given, and ChannelOf turns an id back into a channel. A voice points at its Clip inside the map,
 * so a clip's voices must be halted before the clip goes. Update has to be called regularly, since
 * it clears finished voices and restarts those told to loop after they started.
 */
#include "frontend/SdlAudioBackend.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace Frontend {

using Engine::AudioVoice;
using Engine::NoVoice;

namespace {

// Adding 0.5 rounds to the nearest step of the mixer's 0 to 128 scale: 0.3 gives 38.4 + 0.5, cut
// to 38.
int MixerVolume(float volume)
{
    return static_cast<int>(Engine::Mathf::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f);
}

bool IsWaveFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav";
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = Engine::Format("Sound is off: the audio system does not start ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Engine::Format("Sound is off: no audio device opens ({})", Mix_GetError());
        // Undoes the SDL_InitSubSystem above, because no object exists yet whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int channelCount = 0;
    Uint16 format = 0;
    // The device may run in another format than the one asked for, and clip lengths depend on the
    // real one.
    Mix_QuerySpec(&frequency, &format, &channelCount);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, channelCount, format));
}

// For example 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 2 = 176400 bytes per second.
SdlAudioBackend::SdlAudioBackend(int frequency, int channelCount, std::uint16_t format)
    : voices(Channels), bytesPerSecond(frequency * channelCount * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8))
{
    warnedClips.reserve(8);
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Playback stops before the chunks are freed, and the chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) {
        Mix_FreeChunk(clip.Chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Length in milliseconds, or 0 when the byte rate is unknown. At 176400 bytes per second, 88200
// bytes give 500. The product is 64-bit because alen * 1000 overflows 32 bits from about 4.3 MB.
std::uint32_t SdlAudioBackend::LengthOf(const Mix_Chunk& chunk) const
{
    return bytesPerSecond > 0 ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(chunk.alen) * 1000 /
                                                           static_cast<std::uint64_t>(bytesPerSecond))
                              : 0;
}

bool SdlAudioBackend::LoadClip(std::string_view name, const std::string& path)
{
    // The new file is loaded before the old clip is touched, so a failed reload leaves the old
    // sound usable.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Engine::Log::Warning(
            Engine::Format("The sound '{}' cannot be loaded from '{}': {}", name, path, Mix_GetError()));
        return false;
    }
    const auto found = clips.find(name);
    if (found != clips.end()) {
        HaltVoicesOf(found->second);
        Mix_FreeChunk(found->second.Chunk);
        clips.erase(found);
    }
    // Map nodes do not move, so the Clip pointers held by voices survive the adding of other
    // clips.
    clips.emplace(std::string(name), Clip{chunk, LengthOf(*chunk)});
    return true;
}

int SdlAudioBackend::LoadFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        Engine::Log::Warning(Engine::Format("No sounds in '{}': {}", folder, error.message()));
        return 0;
    }
    int loaded = 0;
    for (const auto& entry : entries) {
        if (entry.is_regular_file(error) && IsWaveFile(entry.path()) &&
            LoadClip(entry.path().stem().string(), entry.path().string())) {
            ++loaded;
        }
    }
    return loaded;
}

float SdlAudioBackend::ClipSeconds(std::string_view clip) const
{
    const auto found = clips.find(clip);
    return found != clips.end() ? static_cast<float>(found->second.Milliseconds) / 1000.0f : 0.0f;
}

bool SdlAudioBackend::HasClip(std::string_view clip) const
{
    return clips.find(clip) != clips.end();
}

AudioVoice SdlAudioBackend::Play(std::string_view clip, float volume, bool loop)
{
    const auto found = clips.find(clip);
    if (found == clips.end()) {
        // Once per name: a missing clip played every frame must not flood the log.
        if (std::find(warnedClips.begin(), warnedClips.end(), clip) == warnedClips.end()) {
            warnedClips.emplace_back(clip);
            Engine::Log::Warning(Engine::Format("There is no sound named '{}'", clip));
        }
        return NoVoice;
    }
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, found->second.Chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) {
        return NoVoice; // every channel is busy: this sound is dropped
    }
    // A channel keeps the volume of its previous sound, so it is set for every play.
    Mix_Volume(channel, MixerVolume(volume));
    // Replaces what is left of an earlier, finished voice, whose id then finds no channel any
    // more.
    voices[static_cast<size_t>(channel)] = {nextVoice, &found->second, SDL_GetTicks64(), loop};
    return nextVoice++;
}

int SdlAudioBackend::ChannelOf(AudioVoice voice) const
{
    // Unused entries carry NoVoice too, so without this check the search would return a free
    // channel.
    if (voice == NoVoice) {
        return -1;
    }
    for (size_t channel = 0; channel < voices.size(); ++channel) {
        if (voices[channel].Id == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void SdlAudioBackend::Stop(AudioVoice voice)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Cleared at once; otherwise Update would take a halted looping voice for a finished one
        // and start it again.
        voices[static_cast<size_t>(channel)] = {};
    }
}

void SdlAudioBackend::SetLooping(AudioVoice voice, bool loop)
{
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    Voice& state = voices[static_cast<size_t>(channel)];
    if (state.Loop == loop) {
        return;
    }
    state.Loop = loop;
    const std::uint32_t pass = state.Source->Milliseconds;
    if (loop) {
        Mix_ExpireChannel(channel, -1); // a pending end is called off
        return;
    }
    // SDL_mixer cannot change a channel's loop count, so the channel is told
    // to stop where the pass that is playing ends.
    const auto elapsed = static_cast<std::uint32_t>(SDL_GetTicks64() - state.StartTicks);
    // Time left in the current pass: with a 2000 ms clip and 4500 ms elapsed, 4500 % 2000 = 500,
    // so 1500 remain.
    const std::uint32_t remaining = pass > 0 ? pass - elapsed % pass : 0;
    // A clip of unknown length has 0 remaining; the minimum of 1 ms still makes the channel stop.
    Mix_ExpireChannel(channel, static_cast<int>(std::max<std::uint32_t>(remaining, 1)));
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const
{
    const int channel = ChannelOf(voice);
    // The entry can outlast the sound until the next Update, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::StopAll()
{
    Mix_HaltChannel(-1);
    std::fill(voices.begin(), voices.end(), Voice{});
}

void SdlAudioBackend::SetMasterVolume(float volume)
{
    masterVolume = Engine::Mathf::Clamp01(volume);
    Mix_MasterVolume(MixerVolume(masterVolume));
}

void SdlAudioBackend::HaltVoicesOf(const Clip& clip)
{
    for (size_t channel = 0; channel < voices.size(); ++channel) {
        // Compares addresses, not names: these are the voices whose Source would dangle once the
        // clip is erased.
        if (voices[channel].Source == &clip) {
            Mix_HaltChannel(static_cast<int>(channel));
            voices[channel] = {};
        }
    }
}

void SdlAudioBackend::Update(float /*deltaSeconds*/)
{
    for (size_t channel = 0; channel < voices.size(); ++channel) {
        Voice& voice = voices[channel];
        const int mixerChannel = static_cast<int>(channel);
        if (voice.Id == NoVoice || Mix_Playing(mixerChannel) != 0) {
            continue;
        }
        if (voice.Loop) {
            // Started once and told to loop later: it goes on from the start.
            Mix_PlayChannel(mixerChannel, voice.Source->Chunk, -1);
            // SetLooping measures passes from here, so the restart needs a new start time.
            voice.StartTicks = SDL_GetTicks64();
        } else {
            voice = {};
        }
    }
}

} // namespace Frontend
