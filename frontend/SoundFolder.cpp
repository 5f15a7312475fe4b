/*
 * Picks the sound folder, treating an environment variable set to nothing as unset.
 */
#include "frontend/SoundFolder.h"

#include <cstdlib>

namespace Frontend {

std::string BuiltSoundFolder()
{
    const char* overridden = std::getenv("THICKET_SOUNDS");
    return overridden != nullptr && *overridden != '\0' ? overridden : THICKET_SOUNDS_DIR;
}

} // namespace Frontend
