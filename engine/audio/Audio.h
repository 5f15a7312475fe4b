#pragma once

#include "engine/audio/IAudioBackend.h"

#include <string_view>

namespace Engine {

// Where the game's sounds go. Until a front end installs its backend, a
// NullAudioBackend records them, so headless runs and tests need no set-up.
// Main thread only.
class Audio {
public:
    static IAudioBackend& Backend();
    // Not owned: it must outlive its use. Null puts the built-in recorder back.
    static void Install(IAudioBackend* backend);
    // Once a frame, with the frame's real time.
    static void Update(float deltaSeconds);
    // Whether a clip of that name can play.
    static bool HasClip(std::string_view name);
};

} // namespace Engine
