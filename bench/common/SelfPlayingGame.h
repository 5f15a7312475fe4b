#pragma once

#include "bench/common/SilentAudio.h"
#include "engine/core/Runtime.h"
#include "engine/platform/TestServices.h"

#include <memory>
#include <stdexcept>

namespace Development {
class GameSetup;
namespace Bots {
class Autoplay;
}
} // namespace Development

namespace Engine::Bench {

// A runtime with the game in it, seeded, the player's character playing itself
// at Hard in a Battle Royale of the given size on BR_Tropical, as `thicket
// --headless --mode battle-royale --autoplay` plays it: its analytics written
// as the game writes them, its sounds handed to a device that keeps no record.
class SelfPlayingGame {
public:
    static constexpr float FrameDelta = 1.0f / 30.0f;
    static constexpr uint64_t Seed = 7;

    explicit SelfPlayingGame(int characters);
    ~SelfPlayingGame();
    SelfPlayingGame(const SelfPlayingGame&) = delete;
    SelfPlayingGame& operator=(const SelfPlayingGame&) = delete;

    void Frame() { runtime.Frame(FrameDelta); }
    // Frames until done() holds; throws after `most` frames.
    template <class Done>
    int StepUntil(Done done, int most)
    {
        int frame = 0;
        for (; !done(); ++frame) {
            if (frame > most) {
                throw std::runtime_error("the match did not get there");
            }
            Frame();
        }
        return frame;
    }
    static bool Started();
    static bool Finished();
    static int Characters();
    // Nobody dies: the crowd stays as strong.
    static void HealEveryone();

private:
    TestServices services;
    // The test double the game's own analytics writer replaced.
    std::unique_ptr<IAnalytics> recordedAnalytics;
    SilentAudio sound;
    Runtime runtime;
    std::unique_ptr<Development::GameSetup> setup;
    std::unique_ptr<Development::Bots::Autoplay> autoplay;
};

} // namespace Engine::Bench
