#pragma once

#include "engine/core/ComponentOf.h"

namespace Engine {

// The ears of the scene. Its volume is global: every sound is multiplied by
// it (the game's sound setting turns it to 0 or 1).
class AudioListener : public ComponentOf<AudioListener> {
public:
    static void SetVolume(float volume);
    static float GetVolume();
};

} // namespace Engine
