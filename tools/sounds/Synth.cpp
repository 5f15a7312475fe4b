/*
 * Builds sound clips from mathematical voices and writes them as 16-bit mono WAV files. Add mixes
 * voices into a buffer of samples, Normalize scales the finished mix to a peak, and Save writes it
 * out. The free functions are the building blocks of voices: waves, envelopes, noise, notes and a
 * filter.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Tools {

namespace {

constexpr float Pi = 3.14159265358979f;

// The lowest byte goes first whatever the machine's own order: 0x1234 in two bytes is written as
// 34 12.
void WriteLittleEndian(std::FILE* file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
    }
}

} // namespace

Clip::Clip(float seconds, bool loops) : samples(static_cast<size_t>(seconds * SampleRate), 0.0f), loop(loops) {}

void Clip::Add(float start, float length, const std::function<float(float)>& voice)
{
    const auto first = static_cast<long>(start * SampleRate);
    const auto count = static_cast<long>(length * SampleRate);
    const auto size = static_cast<long>(samples.size());
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (loop) {
            // In a loop a voice that runs past the end continues at the start, so the seam is not
            // heard as a cut; a one-shot drops the rest.
            index %= size;
        } else if (index >= size) {
            break;
        }
        samples[static_cast<size_t>(index)] += voice(static_cast<float>(i) / SampleRate);
    }
}

void Clip::Normalize(float peak)
{
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent clip has no peak to scale and would divide by zero.
    if (loudest <= 0.0f) {
        return;
    }
    for (float& sample : samples) {
        sample *= peak / loudest;
    }
    // A short fade at each end of a one-shot keeps it from clicking.
    const size_t fade = std::min<size_t>(samples.size() / 2, SampleRate / 200);
    for (size_t i = 0; i < fade && !loop; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples[samples.size() - 1 - i] *= gain;
    }
}

bool Clip::Save(const std::string& path) const
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fputs("RIFF", file.get());
    // The size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    WriteLittleEndian(file.get(), 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file.get());
    WriteLittleEndian(file.get(), 16, 4); // format chunk size
    WriteLittleEndian(file.get(), 1, 2);  // PCM
    WriteLittleEndian(file.get(), 1, 2);  // mono
    WriteLittleEndian(file.get(), SampleRate, 4);
    WriteLittleEndian(file.get(), SampleRate * 2, 4);
    WriteLittleEndian(file.get(), 2, 2);  // bytes per frame
    WriteLittleEndian(file.get(), 16, 2); // bits per sample
    std::fputs("data", file.get());
    WriteLittleEndian(file.get(), dataBytes, 4);
    for (const float sample : samples) {
        // Clamping comes first because a louder sample would not fit 16 bits.
        const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        WriteLittleEndian(file.get(), static_cast<std::uint16_t>(value), 2);
    }
    return std::ferror(file.get()) == 0;
}

float Sine(float frequency, float t)
{
    return std::sin(2.0f * Pi * frequency * t);
}

float Triangle(float frequency, float t)
{
    const float phase = std::fmod(frequency * t, 1.0f);
    // Phase 0 gives 1, a quarter 0 and a half -1.
    return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
}

float Saw(float frequency, float t)
{
    return 2.0f * std::fmod(frequency * t, 1.0f) - 1.0f;
}

float GlidePhase(float from, float to, float glide, float t)
{
    // Frequency f(t) = from * (to / from)^(t / glide), held at `to` afterwards.
    const float ratio = std::log(to / from) / glide;
    const float inGlide = std::min(t, glide);
    // The integral of the gliding frequency, which keeps the wave continuous as the pitch moves.
    // Both frequencies must be positive and different, since equal ones make the ratio zero.
    const float phase = from * (std::exp(ratio * inGlide) - 1.0f) / ratio;
    return 2.0f * Pi * (phase + to * std::max(t - glide, 0.0f));
}

float Decay(float t, float time)
{
    return std::exp(-t / time);
}

float AttackDecay(float t, float attack, float time)
{
    return t < attack ? t / attack : Decay(t - attack, time);
}

float Noise(std::uint32_t& state)
{
    // The state must start non-zero, because zero maps to itself. The caller keeps it, so equal
    // seeds give equal noise.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float NoteFrequency(int midiNote)
{
    // Note 69 is 440 Hz, and twelve notes more double it: 81 gives 880.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void LowPass::SetCutoff(float cutoff)
{
    coefficient = 1.0f - std::exp(-2.0f * Pi * cutoff / SampleRate);
}

float LowPass::operator()(float input)
{
    // Each sample moves the state part of the way to the input, so one filter object serves one
    // voice.
    state += coefficient * (input - state);
    return state;
}

} // namespace Tools
