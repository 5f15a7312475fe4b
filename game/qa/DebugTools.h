#pragma once

namespace Development::Qa {

// Whether this run is a debug build as far as the game's test tools go (the
// match timer, the quality-assurance panel): --debug-tools on the command line.
class DebugTools {
public:
    static bool IsDebugBuild() { return enabled; }
    static void SetDebugBuild(bool value) { enabled = value; }

private:
    static inline bool enabled = false;
};

} // namespace Development::Qa
