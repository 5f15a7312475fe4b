// Writes the game's sound clips as 16-bit mono WAV files into a folder:
//   thicket_synthesize_sounds OUTPUT_FOLDER
// Every clip is made from oscillators and filtered noise with fixed seeds, so
// the files come out the same on every build.
#include "tools/sounds/Synth.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Tools {

namespace {

using Voice = std::function<float(float)>;

// Filtered noise with its own seed and envelope.
Voice NoiseBurst(std::uint32_t seed, float lowCut, float highCut, float attack, float decay)
{
    // The generator state and both filters live inside the lambda, so each built voice starts from
    // its own seed and sounds the same on every run. They advance with each call whatever `t` is,
    // so samples must be drawn once each and in time order.
    return [=, state = seed, low = HighPass(lowCut), high = LowPass(highCut)](float t) mutable {
        // `low` is the high-pass that cuts below `lowCut`, and `high` the low-pass that cuts above
        // `highCut`; together they leave a band between the two. The envelope comes last so that
        // it shapes the filtered noise directly.
        return high(low(Noise(state))) * AttackDecay(t, attack, decay);
    };
}

Voice Thump(float from, float to, float glide, float decay)
{
    // The glide is already summed into a phase, so it goes straight into `std::sin`. `Sine` takes
    // a fixed frequency and would not follow the changing pitch.
    return [=](float t) { return std::sin(GlidePhase(from, to, glide, t)) * Decay(t, decay); };
}

Voice Tone(float frequency, float attack, float decay, float brightness = 0.3f)
{
    // With the default brightness of 0.3 the second harmonic has weight 0.3 and the third 0.15.
    // The sum can pass 1, so levels here are relative and the final one is left to `Normalize` in
    // main.
    return [=](float t) {
        const float body =
            Sine(frequency, t) + brightness * Sine(frequency * 2.0f, t) + brightness * 0.5f * Sine(frequency * 3.0f, t);
        return body * AttackDecay(t, attack, decay);
    };
}

// The pitch comes from the length of the delay line: 110 Hz gives 22050 / 110, cut to 200 samples.
// `frequency` must be above zero and no higher than `SampleRate`, since the modulo below needs a
// line of at least one sample.
Voice Pluck(float frequency, std::uint32_t seed)
{
    // Karplus-Strong: a burst of noise circulating in a delay line loses its
    // highs a little on every pass, like a plucked string.
    auto line = std::make_shared<std::vector<float>>(static_cast<size_t>(SampleRate / frequency));
    std::uint32_t state = seed;
    // Noise fills the line only once, when the voice is built; playing it afterwards just reworks
    // these samples.
    for (float& sample : *line) {
        sample = Noise(state);
    }
    // `t` is ignored, as every call moves one sample along the line. Copies of the voice share the
    // line through the pointer but keep separate indexes, so only one copy should be played.
    return [line, index = size_t{0}](float) mutable {
        const size_t next = (index + 1) % line->size();
        // Read before the next statement overwrites the slot. The two weights of 0.497 add up to
        // 0.994, so even a steady level loses 0.6 percent per pass and the string dies away.
        const float out = (*line)[index];
        (*line)[index] = 0.497f * ((*line)[index] + (*line)[next]);
        index = next;
        return out;
    };
}

Voice Whoosh(std::uint32_t seed, float length, float fromCutoff, float toCutoff)
{
    return [=, state = seed, filter = LowPass(fromCutoff)](float t) mutable {
        // Held at 1 once `length` is over, where the sine below is practically zero. The harpoon
        // plays a 0.3 s whoosh for 0.4 s; without the limit the noise would swell up again in the
        // last 0.1 s.
        const float share = std::min(t / length, 1.0f);
        // The cutoff moves in a straight line. For the rocket, 500 to 3000 over 0.8 s, it stands
        // at 1750 at 0.4 s, just when the sine envelope peaks.
        filter.SetCutoff(fromCutoff + (toCutoff - fromCutoff) * share);
        return filter(Noise(state)) * std::sin(3.14159265f * share);
    };
}

Voice Zap(float from, float to, float decay)
{
    return [=](float t) {
        // The glide lasts three decay times, so by its end the level has dropped to e^-3, about 5
        // percent, and the whole sweep is heard.
        const float carrier = GlidePhase(from, to, decay * 3.0f, t);
        // The modulator is derived from the carrier's phase and so follows the glide. Its ratio of
        // 3.5 puts many partials between whole multiples of the carrier, which gives the metallic
        // edge.
        return std::sin(carrier + 4.0f * std::sin(carrier * 3.5f)) * Decay(t, decay);
    };
}

Voice Brass(float frequency, float length)
{
    return [=, filter = LowPass(frequency * 4.0f)](float t) mutable {
        // Rises over 0.04 s and falls over the last 0.1 s. The shortest note used, 0.15 s, is at
        // full level only from 0.04 to 0.05 s; below 0.14 s the two ramps would overlap.
        const float swell =
            std::min(t / 0.04f, 1.0f) * (t > length - 0.1f ? std::max((length - t) / 0.1f, 0.0f) : 1.0f);
        // The second saw is half a percent sharp, so the pair beats slowly, about 2.2 times a
        // second at 440 Hz. The filter cutoff is tied to the note, which keeps the tone colour
        // alike across pitches.
        return filter(Saw(frequency, t) + 0.5f * Saw(frequency * 1.005f, t)) * swell;
    };
}

Voice Mix(std::vector<std::pair<float, Voice>> parts)
{
    // Callers pass braced lists, which copy the voices, but this happens before any sample is
    // drawn, so the copies still begin at their seeds.
    return [parts = std::move(parts)](float t) mutable {
        float sum = 0.0f;
        for (auto& [gain, voice] : parts) {
            sum += gain * voice(t);
        }
        return sum;
    };
}

// The table below fills the fields by position, so their order matters, and an entry that sets
// `Peak` has to spell out `Loops` too.
struct Recipe {
    const char* Name;
    // Fixes the clip's length independently of the voices, so a change to a builder's timing may
    // need a change here as well.
    float Seconds;
    void (*Build)(Clip&);
    bool Loops = false;
    float Peak = 0.9f;
};

void Arpeggio(Clip& clip, const std::vector<int>& notes, float step, float decay, float brightness)
{
    for (size_t i = 0; i < notes.size(); ++i) {
        // Five decay times bring a note down to e^-5, under 1 percent, before it stops. Notes last
        // longer than `step`, so they ring into each other.
        clip.Add(static_cast<float>(i) * step, decay * 5.0f, Tone(NoteFrequency(notes[i]), 0.005f, decay, brightness));
    }
}

void ShotPistol(Clip& c)
{
    c.Add(0, 0.25f, Mix({{1.0f, NoiseBurst(11, 200, 4000, 0.001f, 0.03f)}, {0.8f, Thump(140, 60, 0.08f, 0.05f)}}));
}
void ShotShotgun(Clip& c)
{
    c.Add(0, 0.45f, Mix({{1.0f, NoiseBurst(12, 80, 2500, 0.002f, 0.08f)}, {1.0f, Thump(90, 45, 0.12f, 0.1f)}}));
}
void ShotMachineGun(Clip& c)
{
    c.Add(0, 0.14f, Mix({{1.0f, NoiseBurst(13, 600, 5000, 0.001f, 0.02f)}, {0.6f, Thump(200, 90, 0.05f, 0.03f)}}));
}
void ShotRifle(Clip& c)
{
    c.Add(0, 0.5f,
          Mix({{1.0f, NoiseBurst(14, 1500, 9000, 0.0005f, 0.015f)}, {0.35f, NoiseBurst(15, 100, 1200, 0.01f, 0.15f)}}));
}
void ShotRocket(Clip& c)
{
    c.Add(0, 0.8f, Mix({{1.0f, Whoosh(16, 0.8f, 500, 3000)}, {0.6f, Thump(70, 50, 0.3f, 0.25f)}}));
}
void ShotCrossbow(Clip& c)
{
    c.Add(0, 0.35f, Mix({{0.8f, Pluck(110, 17)}, {0.5f, NoiseBurst(18, 2000, 8000, 0.0005f, 0.008f)}}));
}
void ShotEnergy(Clip& c)
{
    c.Add(0, 0.4f, Mix({{1.0f, Zap(1200, 200, 0.12f)}, {0.25f, NoiseBurst(19, 3000, 9000, 0.001f, 0.06f)}}));
}
void ShotFlame(Clip& c)
{
    c.Add(0, 0.5f, [state = std::uint32_t{20}, filter = LowPass(1200)](float t) mutable {
        // Swings the level between 0.5 and 1 thirteen times a second.
        const float wobble = 0.75f + 0.25f * Sine(13.0f, t);
        return filter(Noise(state)) * wobble * AttackDecay(t, 0.05f, 0.18f);
    });
}
void ShotThrow(Clip& c)
{
    c.Add(0, 0.35f, Whoosh(21, 0.35f, 300, 2500));
}
void ShotHarpoon(Clip& c)
{
    c.Add(0, 0.4f,
          Mix({{1.0f, Thump(120, 70, 0.05f, 0.06f)},
               {0.2f, Tone(900, 0.001f, 0.2f, 0.6f)},
               {0.5f, Whoosh(22, 0.3f, 400, 2000)}}));
}
void SwingMelee(Clip& c)
{
    c.Add(0, 0.3f, Whoosh(23, 0.3f, 200, 1800));
    // Lands in the tail of the whoosh, which peaks at 0.15 s, and ends at 0.4 s, the length given
    // in the table.
    c.Add(0.22f, 0.18f, Thump(110, 50, 0.06f, 0.05f));
}
void Explosion(Clip& c)
{
    c.Add(0, 0.05f, NoiseBurst(24, 1000, 9000, 0.0005f, 0.01f));
    c.Add(0, 1.4f, [state = std::uint32_t{25}, filter = LowPass(3000)](float t) mutable {
        // The cutoff sinks from 3000 towards 300, reaching about 1293 at 0.25 s, so the blast
        // turns from bright to dull.
        filter.SetCutoff(300.0f + 2700.0f * Decay(t, 0.25f));
        return filter(Noise(state)) * AttackDecay(t, 0.005f, 0.35f);
    });
    c.Add(0, 1.4f, Thump(55, 30, 0.6f, 0.4f));
}
void Hit(Clip& c)
{
    c.Add(0, 0.15f, Mix({{1.0f, Thump(180, 80, 0.05f, 0.04f)}, {0.4f, NoiseBurst(26, 200, 2500, 0.001f, 0.02f)}}));
}
void Impact(Clip& c)
{
    c.Add(0, 0.1f, NoiseBurst(27, 1500, 8000, 0.0005f, 0.012f));
}
void Reload(Clip& c)
{
    // The burst is rebuilt from the same seed on each pass, so both clicks are identical.
    for (const float at : {0.0f, 0.2f}) {
        c.Add(at, 0.08f,
              Mix({{1.0f, NoiseBurst(28, 2000, 9000, 0.0005f, 0.006f)}, {0.4f, Tone(2000, 0.0005f, 0.01f)}}));
    }
}
void NoAmmo(Clip& c)
{
    c.Add(0, 0.12f, Mix({{1.0f, NoiseBurst(29, 800, 4000, 0.0005f, 0.008f)}, {0.3f, Tone(700, 0.0005f, 0.02f)}}));
}
void PickupGem(Clip& c)
{
    Arpeggio(c, {81, 88}, 0.09f, 0.08f, 0.5f);
}
void PickupHealth(Clip& c)
{
    Arpeggio(c, {72, 76, 79}, 0.1f, 0.12f, 0.15f);
}
void UiClick(Clip& c)
{
    c.Add(0, 0.06f,
          Mix({{1.0f, Tone(1500, 0.0005f, 0.01f, 0.1f)}, {0.3f, NoiseBurst(30, 3000, 9000, 0.0005f, 0.004f)}}));
}
void UiSwitch(Clip& c)
{
    c.Add(0, 0.05f, Tone(1300, 0.0005f, 0.01f, 0.1f));
    c.Add(0.06f, 0.05f, Tone(1700, 0.0005f, 0.01f, 0.1f));
}
void LevelUp(Clip& c)
{
    Arpeggio(c, {72, 76, 79, 84}, 0.1f, 0.25f, 0.4f);
}
void Victory(Clip& c)
{
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        // Notes of 0.15 s placed 0.15 s apart meet end to end, and the last stops at 0.45 s, where
        // the chord comes in.
        c.Add(static_cast<float>(i) * 0.15f, 0.15f, Brass(NoteFrequency(notes[i]), 0.15f));
    }
    for (const int note : {79, 76, 72}) {
        c.Add(0.45f, 1.3f, Brass(NoteFrequency(note), 1.3f));
    }
}
void Defeat(Clip& c)
{
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const float length = i == 3 ? 0.8f : 0.3f;
        c.Add(static_cast<float>(i) * 0.3f, length, [f = NoteFrequency(notes[i]), length](float t) {
            return Triangle(f * (1.0f + 0.006f * Sine(5.0f, t)), t) * std::min(t / 0.02f, 1.0f) *
                   Decay(t, length * 0.6f);
        });
    }
}
void GameOver(Clip& c)
{
    Arpeggio(c, {64, 60, 55}, 0.22f, 0.25f, 0.2f);
}
void CoinsSoft(Clip& c)
{
    Arpeggio(c, {91, 96}, 0.07f, 0.08f, 0.6f);
}
void CoinsHard(Clip& c)
{
    Arpeggio(c, {93, 97, 100}, 0.06f, 0.1f, 0.7f);
}
void CharacterBought(Clip& c)
{
    Arpeggio(c, {60, 64, 67, 72, 76}, 0.05f, 0.3f, 0.3f);
}
void WeaponBought(Clip& c)
{
    c.Add(0, 0.1f, NoiseBurst(31, 1500, 8000, 0.0005f, 0.01f));
    Arpeggio(c, {67, 71, 74, 79}, 0.05f, 0.25f, 0.4f);
}
void ChestTap(Clip& c)
{
    c.Add(0, 0.15f, Mix({{1.0f, Thump(320, 260, 0.02f, 0.03f)}, {0.3f, NoiseBurst(32, 500, 3000, 0.0005f, 0.01f)}}));
}
void ChestOpen(Clip& c)
{
    c.Add(0, 1.0f, Whoosh(33, 1.0f, 200, 5000));
    for (int i = 0; i < 6; ++i) {
        // Six tones a whole step apart, from note 84 to 94, start between 0.3 and 0.8 s, around
        // the whoosh's peak at 0.5 s.
        c.Add(0.3f + 0.1f * static_cast<float>(i), 0.4f, Tone(NoteFrequency(84 + 2 * i), 0.002f, 0.08f, 0.5f));
    }
}
void ChestReward(Clip& c)
{
    Arpeggio(c, {84, 88, 91, 96, 100}, 0.08f, 0.2f, 0.6f);
}
void ProgressBar(Clip& c)
{
    // The clip loops at 0.1 s, so this tone is followed by 0.06 s of silence and repeats as ten
    // ticks a second.
    c.Add(0, 0.04f, Tone(1800, 0.0005f, 0.008f, 0.2f));
}

// Four bars at 120 beats a minute over A minor, F, C and G; eight seconds
// that repeat without a seam.
void MenuMusic(Clip& c)
{
    // A bar is 4 * 0.5 = 2 s and four bars make 8 s, which must match the length in the table for
    // the loop to join up.
    constexpr float Beat = 0.5f;
    const int roots[4] = {45, 41, 48, 43};
    // The notes are ordered to stay close from bar to bar rather than to start on the root; the
    // bass plays the roots.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = static_cast<float>(bar) * 4.0f * Beat;
        for (const int note : chords[bar]) {
            // The 2.0 in the fade-out is the bar length written out, so it has to change along
            // with `Beat`.
            c.Add(barStart, 4.0f * Beat, [f = NoteFrequency(note), filter = LowPass(900)](float t) mutable {
                return filter(Saw(f, t)) * 0.18f * std::min(t / 0.3f, 1.0f) * std::min((2.0f - t) / 0.2f, 1.0f);
            });
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = barStart + static_cast<float>(eighth) * Beat * 0.5f;
            const int octave = eighth % 2 == 0 ? 0 : 12;
            c.Add(at, 0.24f, Tone(NoteFrequency(roots[bar] + octave), 0.003f, 0.09f, 0.5f));
            // Seeded by the eighth alone, so every bar repeats the same eight ticks.
            c.Add(at, 0.05f, NoiseBurst(40 + static_cast<std::uint32_t>(eighth), 6000, 10000, 0.0005f, 0.01f));
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float at = barStart + static_cast<float>(beat) * Beat;
            // Thumps fall on the first and third beats, noise hits on the second and fourth.
            if (beat % 2 == 0) {
                c.Add(at, 0.3f, Thump(120, 45, 0.08f, 0.12f));
            } else {
                c.Add(at, 0.2f, NoiseBurst(50 + static_cast<std::uint32_t>(bar), 300, 5000, 0.001f, 0.05f));
            }
        }
    }
}

const std::vector<Recipe>& Recipes()
{
    // A new sound needs an entry here to be written. Names become file names, so a duplicate would
    // overwrite the earlier clip.
    static const std::vector<Recipe> recipes = {
        {"shot_pistol", 0.25f, ShotPistol},
        {"shot_shotgun", 0.45f, ShotShotgun},
        {"shot_machinegun", 0.14f, ShotMachineGun},
        {"shot_rifle", 0.5f, ShotRifle},
        {"shot_rocket", 0.8f, ShotRocket},
        {"shot_crossbow", 0.35f, ShotCrossbow},
        {"shot_energy", 0.4f, ShotEnergy},
        {"shot_flame", 0.5f, ShotFlame},
        {"shot_throw", 0.35f, ShotThrow},
        {"shot_harpoon", 0.4f, ShotHarpoon},
        {"swing_melee", 0.4f, SwingMelee},
        {"explosion", 1.4f, Explosion},
        {"hit", 0.15f, Hit},
        {"impact", 0.1f, Impact},
        {"reload", 0.3f, Reload},
        {"no_ammo", 0.12f, NoAmmo},
        {"pickup_gem", 0.35f, PickupGem},
        {"pickup_health", 0.5f, PickupHealth},
        {"ui_click", 0.06f, UiClick},
        {"ui_switch", 0.12f, UiSwitch},
        {"level_up", 0.9f, LevelUp},
        {"victory", 1.8f, Victory},
        {"defeat", 1.6f, Defeat},
        {"game_over", 1.0f, GameOver},
        {"coins_soft", 0.4f, CoinsSoft},
        {"coins_hard", 0.5f, CoinsHard},
        {"character_bought", 0.8f, CharacterBought},
        {"weapon_bought", 0.7f, WeaponBought},
        {"chest_tap", 0.15f, ChestTap},
        {"chest_open", 1.0f, ChestOpen},
        {"chest_reward", 1.0f, ChestReward},
        {"progress_bar", 0.1f, ProgressBar, true},
        {"music_menu", 8.0f, MenuMusic, true, 0.7f},
    };
    return recipes;
}

} // namespace

} // namespace Tools

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error, so the tool can be run again over its own
    // output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const Tools::Recipe& recipe : Tools::Recipes()) {
        Tools::Clip clip(recipe.Seconds, recipe.Loops);
        recipe.Build(clip);
        // Must follow `Build`, since the peak is known only after all voices have been summed.
        clip.Normalize(recipe.Peak);
        const std::string path = (folder / (std::string(recipe.Name) + ".wav")).string();
        // The first failure ends the run; clips already written stay in the folder.
        if (!clip.Save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
