#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tools {

inline constexpr int SampleRate = 22050;

// A mono clip being written. Voices are added at a start time; a looping clip
// wraps what runs past its end back to its start, so it repeats without a seam.
class Clip {
public:
    Clip(float seconds, bool loops = false);

    // Adds f(t) for t in [0, length) seconds after `start`.
    void Add(float start, float length, const std::function<float(float)>& voice);
    void Normalize(float peak);
    const std::vector<float>& Samples() const { return samples; }
    bool Save(const std::string& path) const;

private:
    std::vector<float> samples;
    bool loop;
};

// Building blocks, each a plain function of time.
float Sine(float frequency, float t);
float Triangle(float frequency, float t);
float Saw(float frequency, float t);
// Phase of a tone gliding exponentially from `from` to `to` Hz over `glide` seconds.
float GlidePhase(float from, float to, float glide, float t);
float Decay(float t, float time); // exp(-t / time)
float AttackDecay(float t, float attack, float time);
float Noise(std::uint32_t& state); // white, -1 .. 1
float NoteFrequency(int midiNote);

// One-pole filters with state, for noise colouring.
class LowPass {
public:
    explicit LowPass(float cutoff) { SetCutoff(cutoff); }
    void SetCutoff(float cutoff);
    float operator()(float input);

private:
    float coefficient = 0.0f;
    float state = 0.0f;
};

class HighPass {
public:
    explicit HighPass(float cutoff) : low(cutoff) {}
    float operator()(float input) { return input - low(input); }

private:
    LowPass low;
};

} // namespace Tools
