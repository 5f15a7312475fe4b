#pragma once

#include <string>

namespace Frontend {

// Where the build put the synthesised sound clips; the THICKET_SOUNDS
// environment variable, when set, names another folder.
std::string BuiltSoundFolder();

} // namespace Frontend
